/*
 * Describes the number tools as calculator entries. Each entry pairs input fields with a compute
 * function whose result is a one-line answer, a refusal, or list cells kept as schedule lines, and
 * each prints through answerReport. The random tools seed from the current time in seconds, so two
 * runs in the same second draw the same values. For the prime and random lists, writeListAsMade
 * skips building cells and streams one number per line to a sink.
 */
#include "tools/numbers/number_tool_calculators.h"

#include <ctime>

#include "calculators/field_helpers.h"
#include "tools/numbers/arithmetic_series.h"
#include "tools/numbers/fibonacci.h"
#include "tools/numbers/number_lists.h"
#include "tools/numbers/number_text.h"
#include "tools/numbers/prime_check.h"
#include "tools/numbers/prime_sieve.h"

namespace zentivo::tools {
namespace {

using calculators::CalculationInputs;
using calculators::Calculation;
using calculators::CalculatorDescription;
using calculators::Outcome;
using calculators::Refusal;

// Each answer line (its label, when it has one, a space, the text), then the numbers.
std::string answerReport(const CalculatorDescription& calculator, const calculators::ReportSource& source,
                         std::string_view lineEnd) {
  std::string text;
  const auto& shown = source.record.calculation.shown;
  // Labels and shown texts pair by index, and any beyond the shorter of the two are skipped.
  for (std::size_t r = 0; r < calculator.results.size() && r < shown.size(); ++r) {
    const auto& label = calculator.results[r].label;
    text += label.empty() ? shown[r] : label + " " + shown[r];
    text += lineEnd;
  }
  // List tools have no result fields, so their report consists only of these lines.
  for (const auto& line : source.record.calculation.scheduleLines) {
    text += line;
    text += lineEnd;
  }
  return text;
}

Calculation answer(std::string text) {
  Calculation calculation;
  // There is one result slot with value 0. The answer itself lives in the matching shown text.
  calculation.results = {0};
  calculation.shown = {std::move(text)};
  return calculation;
}

template <typename T>
Outcome answerOrRefusal(const std::variant<T, Refusal>& result) {
  if (const auto* refusal = std::get_if<Refusal>(&result)) return *refusal;
  // Texts pass through unchanged. Numbers are converted to double and written with "%.f" through
  // wholeText.
  if constexpr (std::is_same_v<T, std::string>) {
    return answer(std::get<T>(result));
  } else {
    return answer(wholeText(static_cast<double>(std::get<T>(result))));
  }
}

Outcome numberList(const ListOutcome& outcome) {
  if (const auto* refusal = std::get_if<Refusal>(&outcome)) return *refusal;
  Calculation calculation;
  calculation.scheduleLines = listCells(std::get<NumberList>(outcome));
  return calculation;
}

// The time_t seconds are truncated to 32 bits.
std::uint32_t timeSeed() { return static_cast<std::uint32_t>(std::time(nullptr)); }

Outcome primeCheck(const CalculationInputs& in) { return answerOrRefusal(primeCheckText(in.number(0))); }

// No progress report is passed, so primeListOf gets its default.
Outcome primeList(const CalculationInputs& in) { return numberList(primeListOf(in.number(0), in.number(1))); }

Outcome randomNumber(const CalculationInputs&) {
  RuntimeRandom random(timeSeed());
  return answer(randomDecimalText(random));
}

Outcome randomDigit(const CalculationInputs&) {
  RuntimeRandom random(timeSeed());
  return answer(randomDigitText(random));
}

Outcome randomNumberList(const CalculationInputs& in) {
  // Fields 0, 1 and 2 supply count, smallest and largest, in that order.
  return numberList(randomListOf({in.count(0), in.count(1), in.count(2)}, timeSeed()));
}

Outcome fibonacciNumberTool(const CalculationInputs& in) { return answerOrRefusal(fibonacciText(in.count(0))); }

Outcome fibonacciList(const CalculationInputs& in) { return numberList(fibonacciListOf(in.count(0), in.count(1))); }

Outcome seriesSum(const CalculationInputs& in) {
  return answerOrRefusal(arithmeticSeriesSum(in.number(0), in.number(1), in.count(2)));
}

CalculatorDescription tool(std::string id, std::string caption, std::string calculateCaption,
                           std::vector<calculators::InputField> fields, std::string resultLabel,
                           calculators::ComputeFunction compute) {
  CalculatorDescription calculator;
  calculator.id = std::move(id);
  calculator.caption = std::move(caption);
  calculator.calculateCaption = std::move(calculateCaption);
  calculator.fields = std::move(fields);
  // The single result field uses "%s", so the already formatted answer text is shown unchanged.
  calculator.results = {calculators::resultField("answer", std::move(resultLabel), "%s", "%s%s%s")};
  calculator.compute = compute;
  calculator.printText = answerReport;
  calculator.keepsHistory = false;
  return calculator;
}

CalculatorDescription listTool(std::string id, std::string caption, std::string calculateCaption,
                               std::vector<calculators::InputField> fields, calculators::ComputeFunction compute) {
  auto calculator = tool(std::move(id), std::move(caption), std::move(calculateCaption), std::move(fields), "", compute);
  // Clearing results leaves answerReport printing only the list cells.
  calculator.results.clear();
  return calculator;
}

}  // namespace

std::vector<CalculatorDescription> numberToolCalculators() {
  using calculators::amountField;
  using calculators::countField;
  constexpr const char* kPrimes = "Generate Prime Numbers or Verify that Number is Prime...";
  constexpr const char* kRandom = "Generate Random Number...";
  constexpr const char* kFibonacci = "Generate Fibonacci Numbers...";
  return {
      tool("prime-check", kPrimes, "Click here to see if entered number is 'prime' ...",
           {amountField("number", "Number to check:")}, "", primeCheck),
      listTool("prime-list", kPrimes, "Click here to generate the list of prime numbers:",
               {amountField("first", "First number:"), amountField("last", "Last number:")}, primeList),
      tool("random-number", kRandom, "Click here to generate one random number between  0.0000 and 9.9999", {},
           "The random number is:", randomNumber),
      tool("random-digit", kRandom, "Click here to generate one random number between  0 and 9", {},
           "The random number is:", randomDigit),
      listTool("random-list", kRandom, "Click here to generate the list of random numbers:",
               {countField("count", "How many random numbers:", "10"), countField("smallest", "Smallest value:", "0"),
                countField("largest", "Largest value:", "100")},
               randomNumberList),
      tool("fibonacci-number", kFibonacci, "Calculate Fibonacci Number",
           {countField("position", "Position in the series:", "1")}, "The Fibonacci number is:", fibonacciNumberTool),
      listTool("fibonacci-list", kFibonacci, "Click here to generate the list of fibonacci numbers",
               {countField("first", "First number:", "0"), countField("second", "Second number:", "1")},
               fibonacciList),
      tool("arithmetic-series", "Arithmetic Series...", "Click here to get the sum of series",
           {amountField("first", "First number:"), amountField("last", "Last number:"),
            countField("increase", "Increase:", "1")},
           "The sum of this series is equal to:", seriesSum),
  };
}

std::optional<CalculatorDescription> numberToolCalculator(std::string_view id) {
  // Rebuilds the whole table on each lookup and moves the match out. An unknown id gives nullopt.
  for (auto& calculator : numberToolCalculators()) {
    if (calculator.id == id) return std::move(calculator);
  }
  return std::nullopt;
}

namespace {

// Gathers lines into pieces of about 64 KiB for the sink.
class LineWriter {
 public:
  // The writer keeps a view of lineEnd and a reference to sink, so it must not outlive either
  // argument.
  LineWriter(std::string_view lineEnd, const TextSink& sink) : lineEnd_(lineEnd), sink_(sink) {}

  bool add(std::uint64_t number) {
    pending_ += std::to_string(number);
    pending_ += lineEnd_;
    // Uses the same 64 KiB threshold as RowsReportWriter. A refused piece returns false, which
    // stops the walk.
    return pending_.size() < (1u << 16) || flush();
  }
  bool flush() {
    // An empty buffer counts as taken without calling the sink.
    const bool taken = pending_.empty() || sink_(pending_);
    pending_.clear();
    return taken;
  }

 private:
  std::string_view lineEnd_;
  const TextSink& sink_;
  std::string pending_;
};

}  // namespace

bool writesListAsMade(std::string_view calculatorId) {
  // These must be exactly the ids writeListAsMade handles, since any other id reaching it takes
  // the random branch.
  return calculatorId == "prime-list" || calculatorId == "random-list";
}

std::optional<Refusal> writeListAsMade(std::string_view calculatorId, const CalculationInputs& in,
                                       std::string_view lineEnd, const TextSink& sink) {
  LineWriter writer(lineEnd, sink);
  if (calculatorId == "prime-list") {
    const auto range = primeRange(in.number(0), in.number(1));
    if (const auto* refusal = std::get_if<Refusal>(&range)) return *refusal;
    const auto [first, last] = std::get<PrimeRange>(range);
    // Primes come from forEachPrimeBetween, not PrimePages, and no kMostListedPrimes count is
    // passed on this path. The callback returns false as soon as a piece is refused.
    forEachPrimeBetween(first, last, [&writer](std::span<const std::uint64_t> block) {
      for (const auto prime : block) {
        if (!writer.add(prime)) return false;
      }
      return true;
    });
  } else {
    // The random list is still drawn in full before any line is written.
    const auto outcome = randomListOf({in.count(0), in.count(1), in.count(2)}, timeSeed());
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) return *refusal;
    for (const auto number : std::get<NumberList>(outcome).numbers) {
      if (!writer.add(number)) break;
    }
  }
  // The result of this last flush is not returned. The caller sees only a refusal or nullopt.
  writer.flush();
  return std::nullopt;
}

}  // namespace zentivo::tools
