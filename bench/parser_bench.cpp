// Evaluating typical expressions from text (parse and compute), ours beside muparser
// setting the same expression and evaluating it once. Run: bin/parser_bench
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>

#include "parser/expr_parser.h"

namespace {

struct BenchExpression {
  const char* name;
  const char* text;
};

// Both parsers read these the same way; x is defined beforehand in both.
constexpr BenchExpression kExpressions[] = {
    {"trig_and_power", "sin(30)+2^3"},
    {"assignment", "x=5"},
    {"polynomial_200",
     "1.25*x^9-3.5*x^8+2.75*x^7-0.125*x^6+4.5*x^5-6.25*x^4+7.75*x^3-8.5*x^2+9.125*x-"
     "10.5+11.25*x^9/3-12.5*x^8/7+13.75*x^7/11-14.125*x^6/13+15.5*x^5/17-16.25*x^4/19+"
     "17.75*x^3/23-18.5+19.25*x^2/29-20.125*x/31"},
    {"nested_parentheses", "((((((((((1+2)*3)-4)/5)+6)*7)-8)/9)+10)*11)"},
};

constexpr double kX = 1.5;

// Records pile up in the answer history; dropping them now and then keeps memory flat and
// leaves the cost of each record in the figure.
constexpr std::size_t kAnswersKept = 1024;

void evaluateWithZentivo(benchmark::State& state, const char* text) {
  zentivo::parser::CExprParser parser;
  parser.Evaluate("x=" + std::to_string(kX));
  const std::string expression = text;
  std::size_t evaluations = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(parser.Evaluate(expression));
    if (++evaluations % kAnswersKept == 0) parser.ClearAnswers();
  }
}

void evaluateWithMuparser(benchmark::State& state, const char* text) {
  mu::Parser parser;
  double x = kX;
  parser.DefineVar("x", &x);
  const std::string expression = text;
  for (auto _ : state) {
    parser.SetExpr(expression);
    benchmark::DoNotOptimize(parser.Eval());
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const BenchExpression& e : kExpressions) {
    benchmark::RegisterBenchmark((std::string("zentivo/") + e.name).c_str(), evaluateWithZentivo,
                                 e.text);
    benchmark::RegisterBenchmark((std::string("muparser/") + e.name).c_str(), evaluateWithMuparser,
                                 e.text);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
