// Calculate of every financial calculator, on its initial fields and on its
// slowest input (for the rate searches, a search that walks to its limit).
// Run: bin/calculator_bench
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "calculators/calculator_inputs.h"
#include "catalogue/calculator_catalogue.h"

namespace {

namespace catalogue = zentivo::catalogue;
namespace calculators = zentivo::calculators;

// Builds 5000 flows of "100," each, a 20000-character text, trailing comma included, which is the
// longest flow list the slowest inputs pass.
std::string manyCashFlows() {
  std::string flows;
  for (int k = 0; k < 5000; ++k) flows += "100,";
  return flows;
}

// Inputs that make a calculator do the most work it can be asked for.
const std::map<std::string, std::map<std::string, std::string>> kSlowestInputs = {
    {"cash-flow-rate", {{"cost", "0"}, {"payment", "100"}, {"years", "10"}}},
    // A negative residual leaves the value's direction unknown: every step is taken.
    {"internal-rate-of-return", {{"cost", "0"}, {"payment", "100"}, {"years", "10"}, {"residual", "-1"}}},
    {"retained-cost", {{"payment", "100"}, {"balance", "1e300"}, {"years", "10"}}},
    {"annualized-returns", {{"total-return", "1e300"}, {"years", "1"}}},
    {"automobile-lease", {{"months", "36"}, {"payment", "300"}, {"cost", "0"}, {"fees", "1"}}},
    {"automobile-lease-front-payment", {{"months", "36"}, {"option", "100"}, {"up-front", "1"}, {"cost", "0"}}},
    {"equipment-lease-rate", {{"cost", "0"}, {"periods", "36"}, {"payment", "100"}, {"fees", "1"}}},
    {"mortgage-points", {{"amount", "1000"}, {"rate", "8"}, {"periods", "360"}, {"points", "1e12"}}},
    {"missing-variable", {{"payment", "1"}, {"principal", "0.000001"}}},
    {"net-present-value", {{"rate", "10"}, {"years", "5000"}, {"cash-flows", manyCashFlows()}}},
    {"business-valuation", {{"rate", "10"}, {"years", "5000"}, {"cash-flows", manyCashFlows()}}},
    {"loan-payment-series", {{"rate", "12"}, {"amount", "1000000"}, {"years", "2000"}}},
    {"loan-payment", {{"amount", "1000000"}, {"rate", "8"}, {"length", "5000"}}},
    {"college-planning", {{"inflation", "3"}, {"cost", "10000"}, {"years", "100000"}}},
    {"retirement-inflation", {{"inflation", "3"}, {"income", "10000"}, {"years", "100000"}}},
    {"savings-goal", {{"goal", "100000"}, {"years", "60000"}, {"rate", "5"}}},
    {"savings-accumulated", {{"investment", "1000"}, {"years", "60000"}, {"rate", "5"}}},
};

// Starts from the calculator's own initial texts, computed for a fixed calendar date so timings
// don't depend on the day of the run, then overrides only the named fields.
void calculateOnce(benchmark::State& state, const calculators::CalculatorDescription& calculator,
                   const std::map<std::string, std::string>& fields) {
  auto texts = calculators::initialFieldTexts(calculator, calculators::CalendarDate{2026, 1, 31});
  for (const auto& [id, text] : fields) {
    // Ids that the calculator lacks are skipped silently, so a stale entry just times the initial
    // fields again.
    if (const auto field = calculators::findField(calculator, id)) texts[*field] = text;
  }
  const auto choices = calculators::initialChoices(calculator);
  // Only calculate runs inside the timed loop; building texts and choices happens once, before it.
  for (auto _ : state) benchmark::DoNotOptimize(calculators::calculate(calculator, texts, choices));
}

// The catalogue is a runtime list, so benchmarks are registered by code rather than by BENCHMARK
// macros, and this must run before RunSpecifiedBenchmarks.
void registerAll() {
  for (const auto& calculator : catalogue::allCalculators()) {
    // Every calculator gets an "initial/" benchmark in microseconds, and the lambda captures it by
    // value so each benchmark owns its own copy after the loop moves on.
    benchmark::RegisterBenchmark(("initial/" + calculator.id).c_str(), [calculator](benchmark::State& state) {
      calculateOnce(state, calculator, {});
    })->Unit(benchmark::kMicrosecond);
    // Only calculators listed in kSlowestInputs also get a "slowest/" benchmark; all the others
    // stop here.
    const auto slow = kSlowestInputs.find(calculator.id);
    if (slow == kSlowestInputs.end()) continue;
    // The fields are copied into the lambda, so each benchmark keeps its inputs independently of
    // the map.
    benchmark::RegisterBenchmark(("slowest/" + calculator.id).c_str(), [calculator, fields = slow->second](
                                                                            benchmark::State& state) {
      calculateOnce(state, calculator, fields);
    })->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

// Registration comes before Initialize so that the command-line filter can select the registered
// names.
int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
