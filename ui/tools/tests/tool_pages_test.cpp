/*
 * GoogleTest cases drive the calculator sheet's tool pages and the dialogs their buttons open:
 * they find controls by object name, set text or indexes, click, and read the fields back.
 * FakeHost stands in for the calculator's display, tape and state file, so the currency page's
 * round trips can be checked. ScriptedPrompts records messages and supplies save paths, and the
 * callbacks given to whenModalOpens read and close the dialogs that clicks open with exec. Several
 * tests compare a dialog's reportText with the report the calculator core builds for the same
 * inputs, so the widgets and the command line must agree.
 */
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QScreen>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "calculators/calculator_inputs.h"
#include "calculators/calculator_run.h"
#include "catalogue/calculator_catalogue.h"
#include "calculators/report_text.h"
#include "settings/state_file.h"
#include "testing/unnamed_controls.h"
#include "tools/currency_list.h"
#include "tools/statistics/statistics_calculators.h"
#include "tools/shapes.h"
#include "tools/tool_calculators.h"
#include "tools/unit_tables.h"
#include "ui/financial/calculator_dialog.h"
#include "ui/financial/calculator_function_sheet.h"
#include "ui/financial/calculator_launch.h"
#include "ui/financial/calculator_session.h"
#include "ui/financial/calculator_sheet.h"
#include "ui/financial/tests/test_support.h"
#include "ui/tools/button_pages.h"
#include "ui/tools/currency_page.h"
#include "ui/tools/measure_dialogs.h"
#include "ui/tools/statistics_numbers/number_tool_dialog.h"
#include "ui/tools/statistics_numbers/number_tool_layouts.h"
#include "ui/tools/time_page.h"
#include "ui/tools/tool_pages.h"
#include "ui/tools/tool_pages_host.h"
#include "ui/tools/unit_conversion_dialog.h"

namespace zentivo::ui::tools {
namespace {

using financial::testing::ScriptedPrompts;
using financial::testing::readBytes;
using financial::testing::scratchFolder;
using financial::testing::testApplication;
using financial::testing::whenModalOpens;

// showInDisplay overwrites display and printToTape appends, so tape keeps every printed line in
// order; the currency test reads both, and stateFile, after its clicks.
class FakeHost final : public ToolPagesHost {
 public:
  double displayValue() const override { return display; }
  void showInDisplay(double value) override { display = value; }
  void printToTape(const std::vector<std::string>& lines) override { tape.insert(tape.end(), lines.begin(), lines.end()); }
  settings::StateFile& state() override { return stateFile; }

  double display = 0.0;
  std::vector<std::string> tape;
  settings::StateFile stateFile;
};

// Throws instead of returning null, so a renamed control fails the test with its name rather than
// crashing on a null pointer.
template <typename Widget>
Widget* child(QWidget* parent, const char* name) {
  auto* found = parent->findChild<Widget*>(QLatin1String(name));
  if (found == nullptr) throw std::runtime_error(std::string("no child ") + name);
  return found;
}

class ToolPagesTest : public ::testing::Test {
 protected:
  // Widgets cannot be built without a QApplication, so each test calls testApplication before it
  // makes any.
  void SetUp() override { testApplication(); }
  // As fixture members, prompts and host are new for each test, so message counts such as size()
  // == 1 count only that test's messages.
  ScriptedPrompts prompts;
  FakeHost host;
};

TEST_F(ToolPagesTest, TheSheetShowsTheSixPagesAfterTheFinancialOnes) {
  settings::StateBlock block{};
  financial::CalculatorSession session(block);
  // The callback adds the tool pages after the two financial ones, giving eight tabs in all.
  financial::CCalculatorFunctionSheet sheet(session, prompts, [&](QTabWidget* pages) { addToolPages(pages, session, host, prompts); });
  QStringList captions;
  for (int k = 0; k < sheet.pages()->count(); ++k) captions << sheet.pages()->tabText(k);
  EXPECT_EQ(captions, (QStringList{"Financial 1...", "Financial 2...", "Statistical ...", "Unit Conversions...",
                                   "Geometric ...", "Mathematical ...", "Currency...", "Time..."}));
}

// A screen reader names every control of the sheet's eight pages.
TEST_F(ToolPagesTest, EveryControlOfTheSheetHasAName) {
  settings::StateBlock block{};
  financial::CalculatorSession session(block);
  financial::CCalculatorFunctionSheet sheet(session, prompts,
                                            [&](QTabWidget* pages) { addToolPages(pages, session, host, prompts); });
  // An empty joined list means no control lacked a name; on failure the string lists the
  // offenders.
  EXPECT_EQ(test_support::unnamedControls(&sheet).join(", ").toStdString(), "");
}

// Every dialog the sheet's tool buttons open names its controls.
TEST_F(ToolPagesTest, EveryToolDialogNamesItsControls) {
  CTemperatureDialog temperature(prompts);
  EXPECT_EQ(test_support::unnamedControls(&temperature).join(", ").toStdString(), "");
  CWindChillDialog weather(prompts);
  EXPECT_EQ(test_support::unnamedControls(&weather).join(", ").toStdString(), "");
  CShapesDialog shapes(prompts);
  EXPECT_EQ(test_support::unnamedControls(&shapes).join(", ").toStdString(), "");
  CUnitConversionDialog length(*zentivo::tools::findUnitTable("length"), prompts);
  EXPECT_EQ(test_support::unnamedControls(&length).join(", ").toStdString(), "");
}

// Ctrl+J reopens the dialog used last, whatever its page: after the chi-squared
// calculator, a shape, a conversion, the primes or the Fibonacci tool comes back
// (the chi-squared dialog used to come back instead).
TEST_F(ToolPagesTest, CtrlJReopensTheDialogUsedLastOnAnyPage) {
  settings::StateBlock block{};
  financial::CalculatorSession session(block);
  financial::CCalculatorFunctionSheet sheet(session, prompts,
                                            [&](QTabWidget* pages) { addToolPages(pages, session, host, prompts); });
  // Chi-squared comes twice, with other pages between, so each reopen must follow the latest click
  // and not an earlier one.
  for (const char* button : {"chi-squared", "shape-rectangle", "convert-length", "prime-check", "chi-squared", "fibonacci-number",
                             "convert-temperature", "statistics-average", "wind-chill"}) {
    QString opened;
    // Each handler rejects the modal so the click's exec returns and the loop can go on.
    whenModalOpens([&opened](QWidget* modal) {
      opened = modal->windowTitle();
      static_cast<QDialog*>(modal)->reject();
    });
    child<QPushButton>(&sheet, button)->click();
    QString reopened;
    whenModalOpens([&reopened](QWidget* modal) {
      reopened = modal->windowTitle();
      static_cast<QDialog*>(modal)->reject();
    });
    // Reopens with no parent; the window title must match what the click just opened.
    financial::reopenLastScreen(nullptr, session, prompts);
    // An empty title means the button opened no modal, which would make the equality check pass on
    // two empty strings.
    EXPECT_FALSE(opened.isEmpty()) << button;
    EXPECT_EQ(reopened.toStdString(), opened.toStdString()) << button;
  }
}

// sendEvent delivers both events at once to the focused widget, so no event loop has to run before
// the result is read.
void pressReturn(QWidget* target) {
  target->setFocus();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(target, &down);
  QApplication::sendEvent(target, &up);
}

// Return runs the dialog's main action where it used to do nothing.
TEST_F(ToolPagesTest, ReturnConvertsFromTheMetricBox) {
  CUnitConversionDialog dialog(*zentivo::tools::findUnitTable("length"), prompts);
  auto* units = child<QComboBox>(&dialog, "units");
  units->setCurrentIndex(units->findText("Yard"));
  auto* metric = child<QLineEdit>(&dialog, "metric");
  metric->setText("9.144");
  pressReturn(metric);
  // 9.144 metres is 10 yards and 30 feet, so Return on the metric box fills the other two boxes.
  EXPECT_EQ(child<QLineEdit>(&dialog, "unit")->text(), "10");
  EXPECT_EQ(child<QLineEdit>(&dialog, "imperial")->text(), "30");
}

TEST_F(ToolPagesTest, ReturnCalculatesTheShape) {
  CShapesDialog dialog(prompts);
  auto* shapes = child<QComboBox>(&dialog, "shapes");
  shapes->setCurrentIndex(shapes->findText("Sphere"));
  auto* radius = child<QLineEdit>(&dialog, "input-0");
  radius->setText("1");
  pressReturn(radius);
  // 4.1888 is the unit sphere's volume, 4/3 times pi, to four decimals.
  EXPECT_EQ(child<QLineEdit>(&dialog, "result-0")->text(), "4.1888");
  // The result field must not take Tab focus.
  EXPECT_FALSE(child<QLineEdit>(&dialog, "result-0")->focusPolicy() & Qt::TabFocus);
}

TEST_F(ToolPagesTest, ReturnRunsThePrimeAndFibonacciTasks) {
  CNumberToolDialog primes(primeNumbersLayout(), prompts);
  auto* number = child<QLineEdit>(&primes, "prime-check-number");
  number->setText("7");
  pressReturn(number);
  // Only checks that the prime task wrote an answer for 7.
  EXPECT_FALSE(primes.answerText(0).isEmpty());

  CNumberToolDialog fibonacci(fibonacciNumbersLayout(), prompts);
  auto* position = child<QLineEdit>(&fibonacci, "fibonacci-number-position");
  position->setText("10");
  pressReturn(position);
  // 34 is the tenth term of 0, 1, 1, 2, 3, 5, 8, 13, 21, 34; trimmed because the answer text may
  // carry padding.
  EXPECT_EQ(fibonacci.answerText(0).trimmed().toStdString(), "34");
}

// After Calculate the chi-squared dialog grew from 384 to 2267 pixels, its OK
// and Done buttons off the screen, and reopened that wide.
TEST_F(ToolPagesTest, ChiSquaredVerdictKeepsTheDialogOnTheScreen) {
  // One history serves both dialogs; the second is built after the braces destroy the first, so it
  // shows what the first left behind.
  calculators::ResultHistory history;
  const QRect area = QApplication::primaryScreen()->availableGeometry();
  {
    financial::CCalculatorDialog dialog(zentivo::tools::chiSquaredCalculator(), history, prompts);
    dialog.show();
    // Placing the dialog a quarter of the screen width from the left means any growth after
    // Calculate pushes it past the right edge.
    dialog.move(area.topLeft() + QPoint(area.width() / 4, 20));
    const char* values[] = {"40", "10", "20", "30"};
    const char* fields[] = {"a", "b", "c", "d"};
    for (int k = 0; k < 4; ++k) child<QLineEdit>(&dialog, fields[k])->setText(QLatin1String(values[k]));
    ASSERT_TRUE(dialog.calculate());
    // Lets pending layout and resize events run before the geometry is read.
    QApplication::processEvents();
    EXPECT_FALSE(child<QLineEdit>(&dialog, "result-verdict")->text().isEmpty());
    EXPECT_LE(dialog.frameGeometry().width(), area.width());
    // Prints x and width so a failure shows how far the frame overflows.
    EXPECT_TRUE(area.contains(dialog.frameGeometry())) << dialog.frameGeometry().x() << "+" << dialog.frameGeometry().width();
    EXPECT_TRUE(area.contains(child<QPushButton>(&dialog, "done")->mapToGlobal(QPoint(0, 0))));
    // The verdict's field and the buttons lie inside the dialog, not cut by its edge.
    for (const char* name : {"result-verdict", "done", "ok"}) {
      auto* widget = child<QWidget>(&dialog, name);
      // A child's geometry is in dialog coordinates, so its right edge must not pass the dialog's
      // width.
      EXPECT_LE(widget->geometry().right(), dialog.width()) << name;
    }
    // Keeping the dialog on the screen must not shrink it below its own size hint.
    EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());
  }
  financial::CCalculatorDialog reopened(zentivo::tools::chiSquaredCalculator(), history, prompts);
  reopened.show();
  QApplication::processEvents();
  // The reopened dialog must not come back wider than the screen's free area.
  EXPECT_LE(reopened.frameGeometry().width(), area.width());
}

TEST_F(ToolPagesTest, StatisticalPageHasThreeButtonsAndEightReservedOnes) {
  settings::StateBlock block{};
  financial::CalculatorSession session(block);
  CProPageStatistic page(session, prompts);
  const auto buttons = page.findChildren<QPushButton*>();
  // Three working buttons and eight reserved ones; the indexes below rely on findChildren listing
  // them in page order.
  ASSERT_EQ(buttons.size(), 11);
  EXPECT_EQ(buttons[0]->text(), "Calculate Averages, Standard Deviations");
  // Index 3 is the first reserved button, and the last one, index 10, is disabled.
  EXPECT_EQ(buttons[3]->text(), "Reserved for future use");
  EXPECT_FALSE(buttons[10]->isEnabled());
  // One under the other, the reserved ones too (none stacked over the first).
  page.layout()->activate();
  // Strictly rising y means no button sits on top of another.
  for (qsizetype b = 1; b < buttons.size(); ++b) EXPECT_GT(buttons[b]->y(), buttons[b - 1]->y()) << b;
  // Each button opens its own dialog, with no message on the way.
  QString title;
  whenModalOpens([&title](QWidget* modal) {
    title = modal->windowTitle();
    static_cast<QDialog*>(modal)->reject();
  });
  buttons[1]->click();
  // The second button opens its dialog with no prompt message first.
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(title.isEmpty());
}

// A button opens its calculator in the session's layout; OK is reported so the sheet closes.
TEST_F(ToolPagesTest, ADialogEndingWithOkIsReportedSoTheSheetCloses) {
  settings::StateBlock block{};
  financial::CalculatorSession session(block);
  std::vector<std::string> opened;
  // Replacing openInLayout keeps real dialogs from opening; only convert-length returns Accepted.
  session.openInLayout = [&opened](QWidget*, financial::UserPrompts&, const catalogue::Entry& entry) {
    opened.push_back(entry.id);
    return entry.id == "convert-length" ? int(QDialog::Accepted) : int(QDialog::Rejected);
  };
  CPropageUnitConversion page(session, prompts);
  int accepted = 0;
  // Counts calculatorAccepted; a Rejected result must not emit it.
  QObject::connect(&page, &CButtonPage::calculatorAccepted, [&] { ++accepted; });
  child<QPushButton>(&page, "convert-area")->click();
  EXPECT_EQ(accepted, 0);
  child<QPushButton>(&page, "convert-length")->click();
  EXPECT_EQ(accepted, 1);
  // Both ids arrive in click order, so each button goes through the session's openInLayout.
  EXPECT_EQ(opened, (std::vector<std::string>{"convert-area", "convert-length"}));
}

TEST_F(ToolPagesTest, HourlyWageAndMoneyCounterOpenFromFinancialTwoInTheCalculatorDialog) {
  settings::StateBlock block{};
  financial::CalculatorSession session(block);
  std::string wage;
  financial::testing::whenModalOpens([&wage](QWidget* dialog) {
    dialog->findChild<QLineEdit*>("pay")->setText("1000");
    dialog->findChild<QLineEdit*>("hours")->setText("40");
    auto* frequency = dialog->findChild<QComboBox*>("frequency");
    frequency->setCurrentIndex(2);  // Monthly
    // setCurrentIndex does not emit activated, which QComboBox sends only on user choice, so the
    // test emits it by hand.
    emit frequency->activated(2);
    dialog->findChild<QPushButton*>("calculate")->click();
    wage = dialog->findChild<QLineEdit*>("result-wage")->text().toStdString();
    dialog->findChild<QPushButton*>("done")->click();
  });
  financial::runCalculator(nullptr, session, prompts, "hourly-wage");
  // 1000 / 176 is 5.6818, shown rounded to two decimals.
  EXPECT_EQ(wage, "5.68");  // 1000 / 176
  EXPECT_TRUE(prompts.messages.empty());

  std::string total;
  financial::testing::whenModalOpens([&total](QWidget* dialog) {
    dialog->findChild<QLineEdit*>("quarters")->setText("4");
    dialog->findChild<QLineEdit*>("dollars-20")->setText("1");
    dialog->findChild<QPushButton*>("calculate")->click();
    total = dialog->findChild<QLineEdit*>("result-total")->text().toStdString();
    dialog->findChild<QPushButton*>("done")->click();
  });
  financial::runCalculator(nullptr, session, prompts, "money-counter");
  // Four quarters make 1.00, plus one twenty, 21.00.
  EXPECT_EQ(total, "21.00");
}

TEST_F(ToolPagesTest, UnitConversionPageButtonsInOrder) {
  settings::StateBlock block{};
  financial::CalculatorSession session(block);
  CPropageUnitConversion page(session, prompts);
  QStringList texts;
  // findChildren order stands in for the buttons' order on the page.
  for (auto* button : page.findChildren<QPushButton*>()) texts << button->text();
  EXPECT_EQ(texts, (QStringList{"Convert Temperatures (F <--> C)", "Calculate Wind Chill and Heat Index Temperatures",
                                "Convert units of Length", "Convert units of Area", "Convert units of Weight",
                                "Convert cubic units of Volume", "Convert units Liquid Capacity"}));
}

TEST_F(ToolPagesTest, ConversionDialogConvertsAndDisablesTheBaseColumn) {
  CUnitConversionDialog dialog(*zentivo::tools::findUnitTable("length"), prompts);
  auto* units = child<QComboBox>(&dialog, "units");
  units->setCurrentIndex(units->findText("Inch"));
  // Inch has no imperial column value, which the factors line shows as "-", so its imperial
  // Convert is disabled.
  EXPECT_FALSE(child<QPushButton>(&dialog, "convert-imperial")->isEnabled());
  child<QLineEdit>(&dialog, "unit")->setText("-1");
  child<QPushButton>(&dialog, "convert-unit")->click();
  EXPECT_EQ(child<QLineEdit>(&dialog, "metric")->text(), "2.54");
  // The typed -1 comes back as 1 with 2.54 cm, so the sign is dropped before converting.
  EXPECT_EQ(child<QLineEdit>(&dialog, "unit")->text(), "1");
  EXPECT_EQ(child<QLabel>(&dialog, "factors")->text(), "1 in  =  2.54 cm  =  -");

  units->setCurrentIndex(units->findText("Mile (nautical/sea)"));
  // The nautical mile has an imperial value, so the button is enabled: 6076.115486 ft gives 1 nmi,
  // or 1.852 km.
  EXPECT_TRUE(child<QPushButton>(&dialog, "convert-imperial")->isEnabled());
  child<QLineEdit>(&dialog, "imperial")->setText("6076.115486");
  child<QPushButton>(&dialog, "convert-imperial")->click();
  EXPECT_EQ(child<QLineEdit>(&dialog, "unit")->text(), "1");
  EXPECT_EQ(dialog.reportText("\n"),
            "Mile (nautical/sea) :                    1.00000000 nmi\n"
            "SI/metric :                    1.85200000 km\n"
            "Imperial :                 6076.11548600 ft\n");
}

TEST_F(ToolPagesTest, ConversionDialogSavesItsReport) {
  CUnitConversionDialog dialog(*zentivo::tools::findUnitTable("weight"), prompts);
  child<QPushButton>(&dialog, "convert-unit")->click();
  const auto folder = scratchFolder("tools-save");
  // The scripted path has no extension; the file is read back as weight.txt.
  prompts.savePaths.push_back((folder / "weight").string());
  child<QPushButton>(&dialog, "save")->click();
  const std::string saved = readBytes(folder / "weight.txt");
  EXPECT_EQ(saved.substr(0, 15), "Dram (avdp) :  ");
  // The saved file ends lines with CRLF, whatever separator reportText is given; 1.77185 g is one
  // avoirdupois dram.
  EXPECT_NE(saved.find("1.77185 g\r\n"), std::string::npos) << saved;
}

// Each table's dialog, converting 3 of every unit from the unit box, reports what
// `zentivo calc convert-TABLE value=3 --unit UNIT` writes.
TEST_F(ToolPagesTest, UnitDialogsReportAsTheCommandLineDoes) {
  for (const auto& table : zentivo::tools::unitTables()) {
    CUnitConversionDialog dialog(table, prompts);
    // Every unit table must have a convert-<id> calculator in the catalogue.
    const auto calculator = catalogue::findCalculator("convert-" + table.id);
    ASSERT_TRUE(calculator.has_value()) << table.id;
    auto* units = child<QComboBox>(&dialog, "units");
    for (int row = 0; row < units->count(); ++row) {
      units->setCurrentIndex(row);
      child<QLineEdit>(&dialog, "unit")->setText("3");
      child<QPushButton>(&dialog, "convert-unit")->click();
      // The first choice is the unit's row in the box, matching the row selected in the dialog.
      const auto run = calculators::runCalculation(*calculator, {"3"}, {row, 0});
      const auto& calculated = std::get<calculators::CalculatedRun>(run);
      EXPECT_EQ(dialog.reportText("\n"),
                calculators::saveReportText(*calculator, calculated.source(), calculators::kPrintLineEnd))
          << table.id << " " << units->currentText().toStdString();
    }
  }
}

TEST_F(ToolPagesTest, ShapesDialogReportsAsTheCommandLineDoes) {
  CShapesDialog dialog(prompts);
  auto* shapes = child<QComboBox>(&dialog, "shapes");
  for (const auto& shape : zentivo::tools::shapes()) {
    shapes->setCurrentIndex(shapes->findText(QString::fromStdString(shape.name)));
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < shape.inputLabels.size(); ++k) {
      // Inputs 2, 3, 4 and so on give each field of a shape a distinct nonzero value.
      texts.push_back(std::to_string(k + 2));
      child<QLineEdit>(&dialog, ("input-" + std::to_string(k)).c_str())->setText(QString::fromStdString(texts.back()));
    }
    child<QPushButton>(&dialog, "calculate")->click();
    // What `zentivo calc shape-ID` prints for the same inputs.
    const auto calculator = zentivo::tools::findToolCalculator("shape-" + shape.id);
    ASSERT_TRUE(calculator.has_value()) << shape.id;
    const auto outcome = calculators::calculate(*calculator, texts, {});
    const calculators::HistoryRecord record{calculators::readInputs(*calculator, texts, {}),
                                            std::get<calculators::Calculation>(outcome)};
    const calculators::ReportSource source{record, texts};
    EXPECT_EQ(dialog.reportText("\n"), calculators::saveReportText(*calculator, source, calculators::kPrintLineEnd))
        << shape.id;
  }
}

TEST_F(ToolPagesTest, ShapesDialogRelabelsAndComputes) {
  CShapesDialog dialog(prompts);
  auto* shapes = child<QComboBox>(&dialog, "shapes");
  shapes->setCurrentIndex(shapes->findText("Sphere"));
  child<QLineEdit>(&dialog, "input-0")->setText("1");
  child<QPushButton>(&dialog, "calculate")->click();
  EXPECT_EQ(child<QLineEdit>(&dialog, "result-0")->text(), "4.1888");
  EXPECT_EQ(child<QLineEdit>(&dialog, "result-1")->text(), "12.5664");
  shapes->setCurrentIndex(shapes->findText("Trapezoid"));
  // Changing the shape clears the old results.
  EXPECT_TRUE(child<QLineEdit>(&dialog, "result-0")->text().isEmpty());
  // The first Trapezoid input label must come right after the title line and the shape's name
  // line.
  EXPECT_EQ(dialog.reportText("\n").find("Side (a) :"), std::string("Area & Volume of Common Shapes...\nTrapezoid\n").size());
}

TEST_F(ToolPagesTest, WindChillAndHeatIndex) {
  CWindChillDialog dialog(prompts);
  auto* temperature = child<QComboBox>(&dialog, "wind-temperature");
  auto* speed = child<QComboBox>(&dialog, "wind-speed");
  EXPECT_EQ(child<QLineEdit>(&dialog, "wind-chill")->text(), "36");  // 40 F and 5 mph
  temperature->setCurrentIndex(temperature->findText("-35"));
  speed->setCurrentIndex(speed->findText("60"));
  // -35 F at 60 mph gives -84 wind chill.
  EXPECT_EQ(child<QLineEdit>(&dialog, "wind-chill")->text(), "-84");
  auto* heat = child<QComboBox>(&dialog, "heat-temperature");
  heat->setCurrentIndex(heat->findText("100"));
  auto* humidity = child<QComboBox>(&dialog, "humidity");
  humidity->setCurrentIndex(humidity->findText("100"));
  child<QPushButton>(&dialog, "calculate-heat-index")->click();
  // 100 F at 100 percent humidity gives a heat index of 184.
  EXPECT_EQ(child<QLabel>(&dialog, "heat-index")->text(), "The Heat Index is :  184");
}

// The window's report is the wind chill's report, then the heat index's once it
// was calculated: the reports of `zentivo calc wind-chill` and `heat-index`.
TEST_F(ToolPagesTest, WindChillDialogReportsAsTheCommandLineDoes) {
  CWindChillDialog dialog(prompts);
  auto* temperature = child<QComboBox>(&dialog, "wind-temperature");
  temperature->setCurrentIndex(temperature->findText("-35"));
  auto* speed = child<QComboBox>(&dialog, "wind-speed");
  speed->setCurrentIndex(speed->findText("60"));
  const std::string windChill =
      "Calculate Wind Chill Index\n"
      "Actual temperature (F):                           -35\n"
      "Wind speed (mph):                            60\n"
      "The computed Wind Chill temperature is:                            -84\n";
  EXPECT_EQ(dialog.reportText("\n"), windChill);
  auto* heat = child<QComboBox>(&dialog, "heat-temperature");
  heat->setCurrentIndex(heat->findText("100"));
  auto* humidity = child<QComboBox>(&dialog, "humidity");
  humidity->setCurrentIndex(humidity->findText("100"));
  child<QPushButton>(&dialog, "calculate-heat-index")->click();
  // The heat-index part is appended only after its own Calculate.
  EXPECT_EQ(dialog.reportText("\n"), windChill +
                                         "Heat Index\n"
                                         "Temperature (F):                           100\n"
                                         "Relative humidity (%):                           100\n"
                                         "The Heat Index is :                             184\n");
}

TEST_F(ToolPagesTest, TemperatureDialogReportsAsTheCommandLineDoes) {
  CTemperatureDialog dialog(prompts);
  const auto calculator = zentivo::tools::findToolCalculator("convert-temperature");
  ASSERT_TRUE(calculator.has_value());
  // 100 C, then -40 and 98.6 F; choice 1 stands for the Celsius radio and 0 for Fahrenheit, as the
  // radio buttons set them.
  for (const auto& [typed, celsius] : {std::pair{"100", true}, std::pair{"-40", false}, std::pair{"98.6", false}}) {
    child<QLineEdit>(&dialog, "temperature")->setText(QString::fromLatin1(typed));
    child<QRadioButton>(&dialog, celsius ? "celsius" : "fahrenheit")->setChecked(true);
    child<QPushButton>(&dialog, "convert")->click();
    // What `zentivo calc convert-temperature` prints for the same input.
    const std::vector<std::string> texts{typed};
    const std::vector<int> choices{celsius ? 1 : 0};
    const auto outcome = calculators::calculate(*calculator, texts, choices);
    const calculators::HistoryRecord record{calculators::readInputs(*calculator, texts, choices),
                                            std::get<calculators::Calculation>(outcome)};
    const calculators::ReportSource source{record, texts};
    EXPECT_EQ(dialog.reportText("\n"), calculators::saveReportText(*calculator, source, calculators::kPrintLineEnd))
        << typed;
  }
}

TEST_F(ToolPagesTest, TemperatureDialogOpensOnZeroFahrenheit) {
  CTemperatureDialog dialog(prompts);
  // The dialog opens converting 0 F: (0 - 32) * 5/9 = -17.78, shown as -17.8.
  EXPECT_EQ(child<QLabel>(&dialog, "result")->text(), "-17.8");
  child<QLineEdit>(&dialog, "temperature")->setText("100");
  child<QRadioButton>(&dialog, "celsius")->setChecked(true);
  child<QPushButton>(&dialog, "convert")->click();
  // 100 C converts to 212 F.
  EXPECT_EQ(child<QLabel>(&dialog, "result")->text(), "212");
}

TEST_F(ToolPagesTest, TimePageComputesElapsedTimeInBoldRed) {
  CProPageTime page(prompts);
  // Before any calculation the output holds only the banner.
  EXPECT_EQ(page.output()->toPlainText(), "\n**********************************\nVemo Time Calculator\n"
                                          "**********************************\n");
  child<QDateTimeEdit>(&page, "start")->setDateTime(QDateTime(QDate(2002, 1, 1), QTime(0, 0, 0)));
  child<QDateTimeEdit>(&page, "end")->setDateTime(QDateTime(QDate(2002, 1, 2), QTime(12, 0, 0)));
  child<QPushButton>(&page, "calculate")->click();
  const QString text = page.output()->toPlainText();
  EXPECT_TRUE(text.startsWith("Start Date/Time Entered: 01/01/2002 00:00:00\nEnd  Date/Time Entered: 01/02/2002 12:00:00\n"))
      << text.toStdString();
  // The 36 hours between start and end read as 1 day and 12 hours.
  EXPECT_TRUE(text.contains("Total Elapsed Time :\n1Days  12Hours  0Minutes  0Seconds\n")) << text.toStdString();
  child<QRadioButton>(&page, "function-1")->click();
  // The second function shows the same span in decimal days, 1.5.
  EXPECT_TRUE(page.output()->toPlainText().contains("\n1.5Days\n"));
  // The value line is bold red.
  const int position = static_cast<int>(page.output()->toPlainText().indexOf("1.5Days")) + 1;
  QTextCursor cursor(page.output()->document());
  cursor.setPosition(position);
  EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(ToolPagesTest, TimePageConvertsBothWays) {
  CProPageTime page(prompts);
  child<QRadioButton>(&page, "decimal-time")->click();  // converts the 0 at once
  child<QLineEdit>(&page, "decimal")->setText("2.3");
  child<QPushButton>(&page, "convert")->click();
  EXPECT_EQ(child<QSpinBox>(&page, "hours")->value(), 2);
  // 2.3 hours is 2 hours and 0.3 * 60 = 18 minutes.
  EXPECT_EQ(child<QSpinBox>(&page, "minutes")->value(), 18);
  EXPECT_EQ(child<QSpinBox>(&page, "seconds")->value(), 0);
  child<QSpinBox>(&page, "days")->setValue(1);
  child<QSpinBox>(&page, "hours")->setValue(2);
  child<QSpinBox>(&page, "minutes")->setValue(30);
  child<QRadioButton>(&page, "standard-time")->click();
  // 1 day, 2 hours and 30 minutes give 24 + 2 + 0.5 = 26.5 hours.
  EXPECT_EQ(child<QLineEdit>(&page, "decimal")->text(), "26.5");
  EXPECT_TRUE(page.output()->toPlainText().contains("The converted decimal time is :\n26.5Hours\n"));
  child<QRadioButton>(&page, "decimal-time")->click();
  child<QLineEdit>(&page, "decimal")->setText("20000000000");
  child<QPushButton>(&page, "convert")->click();
  // Twenty billion hours is refused with exactly one message.
  ASSERT_EQ(prompts.messages.size(), 1U);
  EXPECT_EQ(prompts.messages[0], "This number is too large. ");
  child<QPushButton>(&page, "clear")->click();
  // Clear resets the decimal box to 0 and the spin boxes to zero.
  EXPECT_EQ(child<QLineEdit>(&page, "decimal")->text(), "0");
  EXPECT_EQ(child<QSpinBox>(&page, "days")->value(), 0);
}

TEST_F(ToolPagesTest, CurrencyPageAddsConvertsAndPrints) {
  CProPageCurrency page(host, prompts);
  auto* list = child<QComboBox>(&page, "currencies");
  // A new page lists the single default currency.
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->itemText(0), "American dollar");
  child<QLineEdit>(&page, "name")->setText("Euro");
  child<QLineEdit>(&page, "rate")->setText("0.9");
  child<QPushButton>(&page, "add")->click();
  child<QLineEdit>(&page, "name")->setText("euro");
  child<QLineEdit>(&page, "rate")->setText("0.95");
  child<QPushButton>(&page, "add")->click();
  // Adding "euro" updates the existing Euro instead of adding a third entry: the list keeps two,
  // the rate becomes 0.95, and the name keeps its first spelling.
  ASSERT_EQ(host.stateFile.currencies.size(), 2U);
  EXPECT_DOUBLE_EQ(host.stateFile.currencies[1].rate, 0.95);
  EXPECT_EQ(list->currentText(), "Euro");

  host.display = 200;
  child<QPushButton>(&page, "from-display")->click();
  child<QPushButton>(&page, "convert")->click();
  // 200 from the display times 0.95 gives 190.00.
  EXPECT_EQ(child<QLabel>(&page, "result")->text(), "190.00");
  EXPECT_EQ(host.stateFile.defaultCurrencyName, "Euro");
  // Converting stores the currency used as the default, with its rate written to four decimals.
  EXPECT_EQ(host.stateFile.defaultCurrencyRate, "0.9500");
  child<QPushButton>(&page, "insert")->click();
  // Insert sends the result back to the display.
  EXPECT_DOUBLE_EQ(host.display, 190);
  child<QPushButton>(&page, "print")->click();
  // Print sends three lines to the tape: title, amount times rate, and the result.
  EXPECT_EQ(host.tape, (std::vector<std::string>{"Currency conversion:", "Euro  200.00 * 0.9500", " = 190.00"}));
}

TEST_F(ToolPagesTest, CurrencyPageWithAnEmptyListRefusesToConvert) {
  CProPageCurrency page(host, prompts);
  child<QPushButton>(&page, "delete")->click();
  // Deleting the only currency leaves the list empty.
  EXPECT_EQ(child<QComboBox>(&page, "currencies")->count(), 0);
  child<QLineEdit>(&page, "amount")->setText("10");
  child<QPushButton>(&page, "convert")->click();
  ASSERT_EQ(prompts.messages.size(), 1U);
  EXPECT_EQ(prompts.messages[0], zentivo::tools::kEmptyListMessage);
  // With no currency the conversion shows the empty-list message and leaves the result blank.
  EXPECT_TRUE(child<QLabel>(&page, "result")->text().isEmpty());
}

}  // namespace
}  // namespace zentivo::ui::tools
