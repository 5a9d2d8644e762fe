/*
 * Opens a catalogue entry's statistics or number-tool dialog modally. The averages and regression
 * layouts go through financial::runCalculator with a field-group factory that builds a
 * CSampleEntryWidget. The four number layouts build a CNumberToolDialog and exec it. Any other
 * layout gives no result, and the id overload folds that and an unknown id into QDialog::Rejected.
 */
#include "ui/tools/statistics_numbers/tool_dialogs.h"

#include <QDialog>

#include "ui/financial/calculator_launch.h"
#include "ui/tools/statistics_numbers/number_tool_dialog.h"
#include "ui/tools/statistics_numbers/number_tool_layouts.h"
#include "ui/tools/statistics_numbers/sample_entry_widget.h"

namespace zentivo::ui::tools {
namespace {

using catalogue::Layout;

// The sample entry the averages and regression dialogs show for their samples.
financial::FieldGroupFactory sampleEntryOf(SampleEntryLayout (*layout)()) {
  // The lambda holds the layout function, not its result, so each widget it builds gets a freshly
  // made SampleEntryLayout.
  return [layout](QWidget* parent, financial::UserPrompts& prompts) {
    return new CSampleEntryWidget(layout(), prompts, parent);
  };
}

// Only the four number-tool layouts map to a layout; every other one gives nullopt, which the
// caller reports as not its own.
std::optional<NumberToolLayout> numberToolLayout(Layout layout) {
  switch (layout) {
    case Layout::PrimeNumbers: return primeNumbersLayout();
    case Layout::RandomNumbers: return randomNumbersLayout();
    case Layout::FibonacciNumbers: return fibonacciNumbersLayout();
    case Layout::ArithmeticSeries: return arithmeticSeriesLayout();
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<int> openStatisticsOrNumberTool(QWidget* parent, financial::CalculatorSession& session,
                                              financial::UserPrompts& prompts, const catalogue::Entry& entry) {
  if (entry.layout == Layout::AverageSamples || entry.layout == Layout::RegressionSamples) {
    // Both names convert to the same function-pointer type, so the conditional picks the builder
    // that sampleEntryOf wraps.
    const auto sampleEntry = entry.layout == Layout::AverageSamples ? averageSampleEntry : regressionSampleEntry;
    return financial::runCalculator(parent, session, prompts, entry.describe(), sampleEntryOf(sampleEntry));
  }
  auto layout = numberToolLayout(entry.layout);
  if (!layout) return std::nullopt;
  // The layout is moved into the dialog; the emptied optional is not read again.
  CNumberToolDialog dialog(std::move(*layout), prompts, parent);
  return dialog.exec();
}

int openStatisticsOrNumberTool(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts,
                               std::string_view calculatorId) {
  const auto entry = catalogue::findEntry(calculatorId);
  if (!entry) return QDialog::Rejected;
  // Mapping nullopt to Rejected gives callers of this overload one int for both an unknown id and
  // a foreign layout.
  return openStatisticsOrNumberTool(parent, session, prompts, *entry).value_or(QDialog::Rejected);
}

}  // namespace zentivo::ui::tools
