// Shows the calculator sheet's tool pages or a conversion dialog on the current display,
// for looking at them as a user would: `tool_windows_preview time|currency|PAGE-INDEX|length|chi-squared|...`.
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <string>

#include "tools/statistics/statistics_calculators.h"
#include "tools/unit_tables.h"
#include "ui/financial/calculator_dialog.h"
#include "ui/financial/calculator_function_sheet.h"
#include "ui/financial/calculator_session.h"
#include "ui/financial/user_prompts.h"
#include "ui/tools/time_page.h"
#include "calculators/result_history.h"
#include "ui/tools/tool_pages.h"
#include "ui/tools/tool_pages_host.h"
#include "ui/tools/unit_conversion_dialog.h"

namespace {

using namespace zentivo::ui;

// Stub host: the display always reads 120, display and tape output are dropped, and the state file
// lives in the host so the currency page has one to read and write.
class PreviewHost final : public tools::ToolPagesHost {
 public:
  double displayValue() const override { return 120; }
  void showInDisplay(double) override {}
  void printToTape(const std::vector<std::string>&) override {}
  zentivo::settings::StateFile& state() override { return state_; }

 private:
  zentivo::settings::StateFile state_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // With no argument the preview shows the time page.
  const std::string what = argc > 1 ? argv[1] : "time";
  financial::DialogPrompts prompts;
  if (what == "chi-squared") {
    // After Calculate, with its long verdict.
    zentivo::calculators::ResultHistory history;
    financial::CCalculatorDialog dialog(zentivo::tools::chiSquaredCalculator(), history, prompts);
    dialog.show();
    const char* values[] = {"40", "10", "20", "30"};
    const char* fields[] = {"a", "b", "c", "d"};
    // Fills the four fields by object name and calculates before exec, so the dialog opens already
    // showing its verdict.
    for (int k = 0; k < 4; ++k) dialog.findChild<QLineEdit*>(QLatin1String(fields[k]))->setText(QLatin1String(values[k]));
    dialog.calculate();
    return dialog.exec();
  }
  // Any name findUnitTable knows, such as length, opens that table's conversion dialog instead of
  // the sheet.
  if (const auto* table = zentivo::tools::findUnitTable(what)) {
    tools::CUnitConversionDialog dialog(*table, prompts);
    if (argc > 2) {
      auto* units = dialog.findChild<QComboBox*>(QStringLiteral("units"));
      // findText gives -1 for a unit name that is not listed, and setCurrentIndex(-1) then leaves
      // no unit selected.
      units->setCurrentIndex(units->findText(QString::fromUtf8(argv[2])));
    }
    // Converts once so the dialog opens with its results filled in.
    dialog.findChild<QPushButton*>(QStringLiteral("convert-unit"))->click();
    return dialog.exec();
  }
  // The session reads and writes this zero-initialised block.
  zentivo::settings::StateBlock block{};
  financial::CalculatorSession session(block);
  PreviewHost host;
  financial::CCalculatorFunctionSheet sheet(session, prompts,
                                            [&](QTabWidget* pages) { tools::addToolPages(pages, session, host, prompts); });
  // The time and currency names map to tabs 7 and 6, the tab order the sheet test checks; any
  // other word goes to std::stoi, which throws std::invalid_argument when it is not a number.
  const int page = what == "time" ? 7 : what == "currency" ? 6 : std::stoi(what);
  sheet.pages()->setCurrentIndex(page);
  if (what == "time") {
    auto* timePage = sheet.findChild<tools::CProPageTime*>();
    // Start and end lie 36 hours apart, so the time page opens showing an elapsed time.
    timePage->findChild<QDateTimeEdit*>(QStringLiteral("start"))->setDateTime(QDateTime(QDate(2002, 1, 1), QTime(0, 0)));
    timePage->findChild<QDateTimeEdit*>(QStringLiteral("end"))->setDateTime(QDateTime(QDate(2002, 1, 2), QTime(12, 0)));
    timePage->calculateTime();
  }
  return sheet.exec();
}
