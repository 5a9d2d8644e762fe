/*
 * Sends a catalogue entry to the dialog that matches its layout. Fields entries go to the generic
 * calculator runner. Other entries first set session.reopenLast for Ctrl+J, except the two sample
 * layouts, then try the tool dialogs, then the statistics and number tools, and return Rejected if
 * neither handles them. useCalculatorLayouts installs this routing as the session's openInLayout.
 */
#include "ui/tools/calculator_layouts.h"

#include <QDialog>

#include "tools/unit_tables.h"
#include "ui/financial/calculator_launch.h"
#include "ui/financial/calculator_session.h"
#include "ui/tools/measure_dialogs.h"
#include "ui/tools/statistics_numbers/tool_dialogs.h"
#include "ui/tools/unit_conversion_dialog.h"

namespace zentivo::ui::tools {
namespace {

using catalogue::Layout;

// The dialog is built on the stack from the forwarded arguments, run modally, and its result code
// is returned.
template <typename Dialog, typename... Arguments>
int runDialog(Arguments&&... arguments) {
  Dialog dialog(std::forward<Arguments>(arguments)...);
  return dialog.exec();
}

// The dialogs drawn around a description of their own.
std::optional<int> openToolDialog(QWidget* parent, financial::UserPrompts& prompts, const catalogue::Entry& entry) {
  switch (entry.layout) {
    case Layout::Temperature: return runDialog<CTemperatureDialog>(prompts, parent);
    case Layout::WeatherIndices: return runDialog<CWindChillDialog>(prompts, parent);
    case Layout::Shapes: return runDialog<CShapesDialog>(prompts, parent);
    // The part of the entry id after the "convert-" prefix names the unit table. An unknown table
    // gives nullopt, so the caller goes on to the statistics tools and then Rejected.
    case Layout::UnitTable: {
      constexpr std::string_view kPrefix = "convert-";
      const auto* table = zentivo::tools::findUnitTable(std::string_view(entry.id).substr(kPrefix.size()));
      if (table == nullptr) return std::nullopt;
      return runDialog<CUnitConversionDialog>(*table, prompts, parent);
    }
    // nullopt means "not one of these layouts", which lets openInLayout try the next group.
    default: return std::nullopt;
  }
}

}  // namespace

int openInLayout(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts,
                 const catalogue::Entry& entry) {
  // The generic dialog keeps its own way back for Ctrl+J (its history, its field group).
  if (entry.layout == Layout::Fields) return financial::runCalculator(parent, session, prompts, entry.describe());
  // The sample layouts leave reopenLast as it was.
  if (entry.layout != Layout::AverageSamples && entry.layout != Layout::RegressionSamples) {
    // session is captured by reference and entry is copied. Reopening calls openInLayout again,
    // which sets reopenLast once more.
    session.reopenLast = [&session, entry](QWidget* owner, financial::UserPrompts& reopenPrompts) {
      return openInLayout(owner, session, reopenPrompts, entry);
    };
  }
  if (const auto result = openToolDialog(parent, prompts, entry)) return *result;
  if (const auto result = openStatisticsOrNumberTool(parent, session, prompts, entry)) return *result;
  return QDialog::Rejected;
}

void useCalculatorLayouts(financial::CalculatorSession& session) {
  // session is captured by reference, so it must outlive every later call through openInLayout.
  session.openInLayout = [&session](QWidget* parent, financial::UserPrompts& prompts, const catalogue::Entry& entry) {
    return openInLayout(parent, session, prompts, entry);
  };
}

}  // namespace zentivo::ui::tools
