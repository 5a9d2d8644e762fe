/*
 * Drives the options sheet and the tax page through their widgets, then checks what reaches the
 * engine, the tape window and the settings files. Each sheet test installs a handler with
 * whenModalOpens before calling openOptions. The sheet is modal, so the handler does its work on
 * the live sheet while openOptions blocks. TemporaryHome gives each test its own settings folder,
 * so values one test persists cannot reach another. The tax tests build the page and the input
 * dialog directly over an ini file in a temporary directory.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "core/tax_table.h"
#include "settings/calculator_settings.h"
#include "settings/ini_file.h"
#include "settings/profile_settings.h"
#include "ui/calculator_window.h"
#include "ui/options/option_property_sheet.h"
#include "ui/options/tax_info_page.h"
#include "ui/options/tax_input_dialog.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"

namespace zentivo::ui {
namespace {

// Picks percent mode 4 and decimal precision "2" (code 3), then closes with OK or Cancel.
void changeModesThen(bool ok) {
  // The handler only runs once the sheet is open, so all three changes land on the live sheet;
  // reject then discards every one of them, while accept applies them.
  testing::whenModalOpens([ok](QWidget* modal) {
    auto* sheet = qobject_cast<COptionPropertySheet*>(modal);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Calculator Options"));
    sheet->findChild<QRadioButton*>(QStringLiteral("percentMode4"))->click();
    sheet->findChild<QComboBox*>(QStringLiteral("decimalPrecision"))->setCurrentIndex(3);
    sheet->findChild<QCheckBox*>(QStringLiteral("statusBar"))->setChecked(true);
    if (ok) sheet->accept();
    else sheet->reject();
  });
}

TEST(OptionsSheet, CancelKeepsEverySetting) {
  testing::testApplication();
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  // The snapshot is taken before the sheet opens, so each comparison below measures what the
  // cancelled sheet left behind.
  const CalculatorOptions before = window.currentOptions();
  changeModesThen(false);
  window.openOptions();
  EXPECT_EQ(window.currentOptions().percentMode, before.percentMode);
  EXPECT_EQ(window.engine().settings().percentMode, before.percentMode);
  EXPECT_EQ(window.engine().settings().precisionCode, before.decimalPrecision);
  // The status bar tick was set in the sheet too, and cancelling leaves the bar hidden.
  EXPECT_FALSE(window.tapeWindow()->statusVisible());
}

TEST(OptionsSheet, OkAppliesAndPersistsAcrossARestart) {
  testing::testApplication();
  testing::TemporaryHome home;
  {
    CCalculatorWindow window{StartSwitches{}};
    changeModesThen(true);
    window.openOptions();
    EXPECT_EQ(window.engine().settings().percentMode, 4);
    EXPECT_EQ(window.engine().settings().precisionCode, 3);
    EXPECT_TRUE(window.tapeWindow()->statusVisible());
    // "DecimPrecision" is written when the sheet closes; the profile at Exit.
    EXPECT_EQ(settings::loadCalculatorSettings().decimPrecision, 3);
    QSignalSpy exitRequested(&window, &CCalculatorWindow::exitRequested);
    // The spy proves Exit is requested exactly once; the profile is read only after the window is
    // gone.
    window.exitProgram();
    EXPECT_EQ(exitRequested.count(), 1);
  }
  EXPECT_EQ(settings::loadProfile().percentMode, 4);
  CCalculatorWindow restarted{StartSwitches{}};
  EXPECT_EQ(restarted.engine().settings().percentMode, 4);
  EXPECT_EQ(restarted.engine().settings().precisionCode, 3);
  // The status bar comes back as it was left.
  EXPECT_TRUE(restarted.tapeWindow()->statusVisible());
}

TEST(OptionsSheet, OpensOnThePageShownLast) {
  testing::testApplication();
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  testing::whenModalOpens([](QWidget* modal) {
    auto* sheet = static_cast<COptionPropertySheet*>(modal);
    // Page 2 is chosen and then cancelled, so remembering the page does not depend on OK.
    sheet->tabs()->setCurrentIndex(2);
    sheet->reject();
  });
  window.openOptions();
  int shownPage = -1;
  testing::whenModalOpens([&shownPage](QWidget* modal) {
    // The second opening only records which page the sheet starts on, then rejects.
    shownPage = static_cast<COptionPropertySheet*>(modal)->activePage();
    static_cast<QDialog*>(modal)->reject();
  });
  window.openOptions();
  EXPECT_EQ(shownPage, 2);
}

// The constructor makes sure the application exists before any widget is built; dir removes the
// ini file when the test ends.
class TaxPageTest : public ::testing::Test {
 protected:
  TaxPageTest() { testing::testApplication(); }
  // Every page in a test uses this one path, so a reopened page reads exactly what apply wrote.
  std::filesystem::path file() const { return dir.filePath(QStringLiteral("CalculatorSetting.ini")).toStdString(); }
  // Builds an enabled record; onTop defaults to false.
  static core::TaxRecord tax(const char* name, const char* rate, bool onTop = false) {
    return {true, name, rate, onTop};
  }
  std::vector<std::string> names(const CTaxInfoPP& page) const {
    std::vector<std::string> result;
    for (const auto& record : page.records()) result.push_back(record.name);
    return result;
  }
  QTemporaryDir dir;
};

TEST_F(TaxPageTest, MovesRowsAndWritesTheListInOrder) {
  CTaxInfoPP page(file());
  page.addRecord(tax("GST", "5"));
  page.addRecord(tax("PST", "7.25", true));
  page.addRecord(tax("City", "1"));
  // From GST, PST, City: moving row 2 to 0 gives City, GST, PST. The selection follows City, so
  // the next move takes it from row 0 to row 1. Then 99 clamps to the last row.
  page.selectRow(2);
  page.moveSelected(0);  // "Top"
  EXPECT_EQ(names(page), (std::vector<std::string>{"City", "GST", "PST"}));
  page.moveSelected(page.selectedRow() + 1);  // "Down"
  EXPECT_EQ(names(page), (std::vector<std::string>{"GST", "City", "PST"}));
  page.moveSelected(99);  // "Bottom" clamps
  EXPECT_EQ(names(page), (std::vector<std::string>{"GST", "PST", "City"}));
  // Only row 1 (PST) is checked again, so after apply entry 0 (GST) reads back disabled and entry
  // 1 enabled.
  page.setAllEnabled(false);
  page.list()->topLevelItem(1)->setCheckState(0, Qt::Checked);
  ASSERT_TRUE(page.apply());

  // Reading the file through the core reader checks the stored order and fields, not the page's
  // in-memory list.
  const core::TaxTable table = core::readTaxTable(settings::IniFile::load(file()));
  ASSERT_EQ(table.entries.size(), 3u);
  EXPECT_EQ(table.declaredCount, 3);
  EXPECT_EQ(table.entries[1].record.name, "PST");
  EXPECT_TRUE(table.entries[1].record.enabled);
  EXPECT_TRUE(table.entries[1].record.onTopOfTaxes);
  EXPECT_EQ(table.entries[1].record.rateText, "7.25");
  EXPECT_FALSE(table.entries[0].record.enabled);

  // A fresh page over the same file must load the saved order.
  CTaxInfoPP reopened(file());
  EXPECT_EQ(names(reopened), (std::vector<std::string>{"GST", "PST", "City"}));
}

TEST_F(TaxPageTest, InputDialogRefusesAnInvalidRate) {
  CTaxInputDialog dialog(nullptr);
  dialog.findChild<QLineEdit*>(QStringLiteral("taxName"))->setText(QStringLiteral("VAT"));
  auto* rate = dialog.findChild<QLineEdit*>(QStringLiteral("taxRate"));
  QString message;
  // accept opens a message box for the bad rate; the handler captures its text and closes it so
  // accept can return.
  testing::whenModalOpens([&message](QWidget* modal) {
    message = static_cast<QMessageBox*>(modal)->text();
    modal->close();
  });
  rate->setText(QStringLiteral("5.5.1"));
  dialog.accept();
  EXPECT_EQ(message, QStringLiteral("Rate value is invalid"));
  EXPECT_NE(dialog.result(), QDialog::Accepted);

  // The same dialog accepts once the rate is valid, so the refused attempt leaves nothing that
  // blocks a later accept.
  rate->setText(QStringLiteral("7.25"));
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.record().rateText, "7.25");
  EXPECT_EQ(dialog.record().name, "VAT");
}

TEST_F(TaxPageTest, EditDialogIsTitledForEditing) {
  const core::TaxRecord existing = tax("GST", "5");
  // Passing an existing record switches the title and fills the fields from it; passing only the
  // parent gives the input title.
  CTaxInputDialog dialog(nullptr, &existing);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tax Edit Dialog"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("taxRate"))->text(), QStringLiteral("5"));
  CTaxInputDialog fresh(nullptr);
  EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Tax Input Dialog"));
}

}  // namespace
}  // namespace zentivo::ui
