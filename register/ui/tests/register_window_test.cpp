/*
 * Checks the register window end to end on the fixture's example settings. It covers the opening
 * tape and titles, the single-item example rung by mouse and by keyboard, the keyboard map,
 * refused keys, Clear, saving at close, a management report printed to PDF, stored window
 * placement, a damaged file, and a second window on a held file. Keys are pressed through the
 * pad's buttons or keyboard events. Results are read from the tape with spaces removed, from the
 * display and subtotal fields, from the engine, and from the file read back from disk.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <fstream>

#include "register/ui/pad_keys.h"
#include "register/ui/tape_print.h"
#include "register/ui/tests/register_window_fixture.h"
#include "register/window_placement.h"
#include "settings/ini_file.h"
#include "window_kit/skin/skin_button.h"

namespace tolvarin::ui::testing {
namespace {

using zentivo::ui::testing::sendKey;

// The $1.00 sale of the single-item example, as the tape shows it.
const QStringList kDollarSale{
    QStringLiteral("11.001TX."), QStringLiteral("1.00ST."),   QStringLiteral("0.061TX."),
    QStringLiteral("5.00CA."),     QStringLiteral("3.94CG."),   QStringLiteral("1.06."),
    QStringLiteral("totalprice:1.06"),
};

TEST_F(RegisterWindowTest, OpensWithTheClerkLineAndTheTitles) {
  writeExampleSettings();
  openPad();
  EXPECT_EQ(pad->windowTitle(), QStringLiteral("VemoPOS (Point of Sale)"));
  EXPECT_EQ(pad->tapeWindow()->windowTitle(), QStringLiteral("VemoPOS"));
  // A fresh pad prints only the clerk line. The tests below skip it with mid(1, …).
  EXPECT_EQ(tapeWords(), QStringList{QStringLiteral(".1.")});
  EXPECT_EQ(pad->tapeWindow()->displayField()->text(), QStringLiteral("0.00"));
  EXPECT_FALSE(pad->tapeWindow()->timeField()->text().isEmpty());
  // Every key of the pad is there once.
  for (const PadKey& key : padKeys()) EXPECT_NE(pad->button(key.upFace), nullptr) << key.upFace;
}

TEST_F(RegisterWindowTest, TheDollarExampleWithTheMouse) {
  writeExampleSettings();
  openPad();
  // Subtotal, then 5.00 tendered through the double-zero key, then Total.
  for (const char* face : {"1F", "0F", "0F", "1U2", "STU", "5F", "00U", "TotalU"}) click(face);
  EXPECT_EQ(tapeWords().mid(1, kDollarSale.size()), kDollarSale);
  EXPECT_EQ(pad->subtotalField()->text(), QStringLiteral("1.06"));
  EXPECT_EQ(pad->errorSignals(), 0);
}

TEST_F(RegisterWindowTest, TheDollarExampleWithTheKeyboard) {
  writeExampleSettings();
  openPad();
  QWidget* target = pad->tapeWindow()->tapeField();
  for (int digit : {1, 0, 0}) sendKey(target, Qt::Key_0 + digit, Qt::KeypadModifier);
  // Without the keypad modifier, a top-row digit is a department key rather than a digit.
  sendKey(target, Qt::Key_1);  // department 1 from the row above the letters
  sendKey(target, Qt::Key_Period);
  for (int digit : {5, 0, 0}) sendKey(target, Qt::Key_0 + digit, Qt::KeypadModifier);
  // The tendered amount is on the display before Return finishes the sale.
  EXPECT_EQ(pad->tapeWindow()->displayField()->text(), QStringLiteral("5.00"));
  sendKey(target, Qt::Key_Return);
  EXPECT_EQ(tapeWords().mid(1, kDollarSale.size()), kDollarSale);
}

TEST_F(RegisterWindowTest, KeyboardMap) {
  EXPECT_EQ(actionForKeyboard(Qt::Key_7, Qt::KeypadModifier), PadAction(RegisterKey::Digit7));
  EXPECT_EQ(actionForKeyboard(Qt::Key_8, Qt::NoModifier), PadAction(RegisterKey::Department8));
  // Top-row 9 and 0 map to nothing, since department keys stop at 8.
  EXPECT_FALSE(actionForKeyboard(Qt::Key_9, Qt::NoModifier));
  EXPECT_FALSE(actionForKeyboard(Qt::Key_0, Qt::NoModifier));
  EXPECT_FALSE(actionForKeyboard(Qt::Key_X, Qt::ControlModifier));
  EXPECT_EQ(actionForKeyboard(Qt::Key_Enter, Qt::KeypadModifier), PadAction(RegisterKey::Cash));
  EXPECT_EQ(actionForKeyboard(Qt::Key_Escape, Qt::NoModifier), PadAction(RegisterKey::Clear));
  EXPECT_EQ(actionForKeyboard(Qt::Key_Space, Qt::NoModifier), PadAction(RegisterKey::Feed));
  EXPECT_EQ(actionForKeyboard(Qt::Key_L, Qt::NoModifier), PadAction(PadCommand::Clerk));
  EXPECT_EQ(actionForKeyboard(Qt::Key_J, Qt::ShiftModifier), PadAction(PadCommand::Settings));
}

TEST_F(RegisterWindowTest, RefusedKeysSignalAndChangeNothing) {
  writeExampleSettings();
  openPad();
  const QStringList before = tapeWords();
  click("TotalU");  // nothing sold
  // Eight nines fill the display as 999999.99, and the ninth is refused. Together with the empty
  // Total, that makes 2 signals.
  for (int i = 0; i < 9; ++i) click("9F");  // a ninth digit
  EXPECT_EQ(pad->errorSignals(), 2);
  EXPECT_EQ(pad->tapeWindow()->displayField()->text(), QStringLiteral("999999.99"));
  EXPECT_EQ(tapeWords(), before);
}

TEST_F(RegisterWindowTest, ClearEmptiesTheTapeAndTheSubtotal) {
  writeExampleSettings();
  openPad();
  for (const char* face : {"2F", "0F", "0F", "2U2"}) click(face);
  click("CLEARU");
  // After Clear, the tape holds only a single line break.
  EXPECT_EQ(pad->tapeWindow()->tapeText(), QStringLiteral("\r\n"));
  EXPECT_EQ(pad->subtotalField()->text(), QStringLiteral("0.00"));
}

TEST_F(RegisterWindowTest, ClosingSavesTheTotalsForTheNextRun) {
  writeExampleSettings();
  openPad();
  for (const char* face : {"1F", "0F", "0F", "1U2", "TotalU"}) click(face);
  pad->close();
  const LoadedRegisterFile saved = readRegisterFile(settingsFile());
  ASSERT_FALSE(saved.error);
  EXPECT_EQ(saved.contents.totals.departments[0].count, 1);
  EXPECT_EQ(saved.contents.totals.departments[0].amount, 100);
  // 106 is the cash posting: the sale plus its tax, as on the example tape.
  EXPECT_EQ(saved.contents.totals.kind(PostingKind::Cash).amount, 106);
  // The file keeps its fixed size, and the settings written by the fixture survive the save.
  EXPECT_EQ(std::filesystem::file_size(settingsFile()), kSettingsFileSize);
  EXPECT_EQ(saved.contents.settings.taxRates[0], 550);
}

TEST_F(RegisterWindowTest, AManagementReportPrintsToPdfInTwoColumns) {
  writeExampleSettings();
  openPad();
  for (const char* face : {"1F", "0F", "0F", "1U2", "TotalU"}) click(face);
  RegisterSettings reportMode = pad->engine().settings();
  reportMode.operateMode = kReportMode;
  pad->engine().applySettings(reportMode);
  click("TotalU");
  const QStringList lines = tapeWords();
  EXPECT_TRUE(lines.contains(QStringLiteral("001.")));
  EXPECT_TRUE(lines.contains(QStringLiteral("11.001TX.")));
  EXPECT_TRUE(lines.contains(QStringLiteral("1.06#CA.")));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.pdf"));
  QPdfWriter writer(path);
  // Printing at 300 dpi onto the PDF writer.
  writer.setResolution(300);
  // A tape longer than one column fills the right column of the first page.
  EXPECT_EQ(drawRegisterTape(writer, pad->tapeWindow()->tapeText()), 1);
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // Only the PDF header is checked, not the drawn content.
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

TEST_F(RegisterWindowTest, StoredPlacementIsUsedUnlessItIsOffEveryScreen) {
  writeExampleSettings();
  const auto ini = zentivo::settings::suiteFile("tolvarin.ini");
  auto store = [&ini](const std::string& text) {
    auto file = zentivo::settings::IniFile::load(ini);
    file.set(kPlacementSection, kPlacementKey, text);
    ASSERT_TRUE(file.save(ini));
  };
  store("40,30,540,630,1,0");
  openPad().showWindows();
  // The stored placement gives the rectangle directly: width 540 − 40 = 500 and height 630 − 30 =
  // 600.
  EXPECT_EQ(pad->tapeWindow()->geometry(), QRect(40, 30, 500, 600));
  // The pad sits below the tape window, centred.
  EXPECT_NEAR(pad->frameGeometry().center().x(), pad->tapeWindow()->frameGeometry().center().x(), 2);
  EXPECT_GT(pad->geometry().top(), pad->tapeWindow()->geometry().top());
  pad->close();
  // Closing writes the same placement back unchanged.
  EXPECT_EQ(zentivo::settings::IniFile::load(ini).getString(kPlacementSection, kPlacementKey), "40,30,540,630,1,0");

  // A placement off every screen and one that does not parse both end with the tape window
  // overlapping the screen's available area.
  for (const std::string bad : {"90000,90000,90500,90600,1,0", "not a placement"}) {
    store(bad);
    openPad().showWindows();
    EXPECT_TRUE(pad->tapeWindow()->screen()->availableGeometry().intersects(pad->tapeWindow()->geometry())) << bad;
    pad->close();
  }
}

TEST_F(RegisterWindowTest, ADamagedFileIsReadWithoutACrash) {
  std::filesystem::create_directories(settingsFile().parent_path());
  {
    std::ofstream damaged(settingsFile(), std::ios::binary);
    // The seven-byte file is far shorter than a settings file.
    damaged << "garbage";
  }
  openPad();
  for (const char* face : {"1F", "0F", "0F", "1U2"}) click(face);
  // Department 1 is not programmed in a file this short: the key is refused.
  EXPECT_EQ(pad->errorSignals(), 1);
}

}  // namespace
}  // namespace tolvarin::ui::testing

namespace tolvarin::ui::testing {
namespace {

TEST_F(RegisterWindowTest, ASecondWindowOnTheSameFileWritesNothing) {
  writeExampleSettings();
  CRegisterDlg& first = openPad();
  ASSERT_TRUE(first.holdsFile());
  auto second = std::make_unique<CRegisterDlg>(settingsFile());
  // The first pad holds the file, so the second one does not.
  EXPECT_FALSE(second->holdsFile());
  for (const char* face : {"1F", "0F", "0F", "1U2", "TotalU"}) second->button(face)->click();
  second->saveAtExit();
  // Neither the second window's sale nor its saveAtExit reaches the file.
  EXPECT_EQ(readRegisterFile(settingsFile()).contents.totals, TotalsRecord{});
  second.reset();
  // The first window still saves its own totals.
  for (const char* face : {"2F", "0F", "0F", "2U2", "TotalU"}) click(face);
  pad->close();
  // Only the first window's 2.00 sale in department 2 is saved. The second window's sale is not
  // added.
  EXPECT_EQ(readRegisterFile(settingsFile()).contents.totals.departments[1].amount, 200);
}

}  // namespace
}  // namespace tolvarin::ui::testing
