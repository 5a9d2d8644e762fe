// What the window hands to its voice: numbers with readback on, Ctrl+I whatever the
// setting, the tape (or its selection) from "Speak Tape" with its two faces, and the
// box about a language with no voice, once, with "Don't show this again".
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "settings/calculator_settings.h"
#include "ui/options/option_property_sheet.h"
#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/tape/speak_tape_button.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"
#include "ui/voice/voice.h"

namespace zentivo::ui {
namespace {

// Keeps what it is asked to say; speaks until told the text ended.
class RecordingVoice : public Voice {
 public:
  // Every text passed to say(), in order.
  QStringList said;
  int stops = 0;
  int language = 0;
  // When not None, say() emits cannotSpeak and records nothing, and problem() and
  // unavailableReason() report the problem.
  VoiceProblem problemToReport = VoiceProblem::None;

  void setLanguage(int languageId) override { language = languageId; }
  void say(const QString& text) override {
    if (problemToReport != VoiceProblem::None) {
      emit cannotSpeak();
      return;
    }
    said << text;
    speaking_ = true;
  }
  void stop() override {
    ++stops;
    endText();
  }
  bool speaking() const override { return speaking_; }
  VoiceProblem problem() const override { return problemToReport; }
  QString unavailableReason() const override {
    return problemToReport == VoiceProblem::None ? QString() : QStringLiteral("No voice for Turkish is installed.");
  }
  // Ends the current speech as an engine would, so listeners of finished() react.
  void endText() {
    speaking_ = false;
    emit finished();
  }

 private:
  bool speaking_ = false;
};

std::string joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")).toStdString(); }

// A window given a RecordingVoice through setVoice, with readback set as the test asks.
struct VoiceWindow {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  RecordingVoice* voice = new RecordingVoice;

  explicit VoiceWindow(bool readback) {
    window.setVoice(voice);
    CalculatorOptions options = window.currentOptions();
    options.voiceReadback = readback;
    window.applyOptions(options);
  }
  void press(const QStringList& keys) {
    for (const QString& key : keys) window.pressKey(key);
  }
  SpeakTapeButton* button() const { return window.tapeWindow()->speakTapeButton(); }
};

// 12 ADD speaks the entry with its point dropped ("12 "), and 3 EQU speaks only the result 15. The
// language id set on the voice is 1033.
TEST(VoiceWindow, ReadbackSpeaksEachCompletedNumberAndTheResult) {
  VoiceWindow fixture(true);
  fixture.press({"1", "2", "ADD", "3", "EQU"});
  // The entry "12." loses its point; equals speaks the result.
  EXPECT_EQ(joined(fixture.voice->said), "12  | 15");
  EXPECT_EQ(fixture.voice->language, 1033);
}

// With readback off no numbers are spoken, but the date stamp still is.
TEST(VoiceWindow, ReadbackOffSpeaksNoNumbersButTheDateStampStill) {
  VoiceWindow fixture(false);
  fixture.press({"1", "2", "ADD", "3", "EQU"});
  EXPECT_TRUE(fixture.voice->said.isEmpty());
  fixture.window.stampDateAndTime();
  ASSERT_EQ(fixture.voice->said.size(), 1);
  EXPECT_TRUE(fixture.voice->said[0].contains(QStringLiteral(", 20"))) << fixture.voice->said[0].toStdString();
}

// Speak Tape sends the whole prepared tape as one text: " MINUS " for the operator, " = " for the
// separator row, and no '#'. The button becomes a latched "Stop". A second click calls stop() once
// and restores it. A third click starts again, and the voice's finished() alone restores the
// button.
TEST(VoiceWindow, SpeakTapeReadsThePreparedTapeAndStopsOnTheSecondPress) {
  VoiceWindow fixture(false);
  fixture.press({"1", "0", "SUB", "4", "EQU"});
  SpeakTapeButton* button = fixture.button();
  button->click();
  ASSERT_EQ(fixture.voice->said.size(), 1);
  const QString spoken = fixture.voice->said[0];
  EXPECT_TRUE(spoken.contains(QStringLiteral(" MINUS "))) << spoken.toStdString();
  EXPECT_TRUE(spoken.contains(QStringLiteral(" = "))) << spoken.toStdString();  // the separator row
  EXPECT_FALSE(spoken.contains(QLatin1Char('#')));
  EXPECT_EQ(button->text(), QStringLiteral("Stop"));
  EXPECT_TRUE(button->latched());

  button->click();
  EXPECT_EQ(fixture.voice->stops, 1);
  EXPECT_EQ(button->text(), QStringLiteral("Speak Tape"));
  EXPECT_FALSE(button->latched());

  // The end of the speech restores the button by itself.
  button->click();
  fixture.voice->endText();
  EXPECT_EQ(button->text(), QStringLiteral("Speak Tape"));
  EXPECT_EQ(fixture.voice->said.size(), 2);
}

// With a selection in the field, only the selected "3." is spoken, point included.
TEST(VoiceWindow, SpeakTapeReadsOnlyTheSelection) {
  VoiceWindow fixture(false);
  fixture.press({"1", "2", "ADD", "3", "ADD", "5", "EQU"});
  QTextEdit* field = fixture.window.tapeWindow()->tapeField();
  const int start = static_cast<int>(field->toPlainText().indexOf(QStringLiteral("3.")));
  ASSERT_GE(start, 0);
  QTextCursor cursor(field->document());
  cursor.setPosition(start);
  cursor.setPosition(start + 2, QTextCursor::KeepAnchor);
  field->setTextCursor(cursor);
  fixture.button()->click();
  ASSERT_EQ(fixture.voice->said.size(), 1);
  EXPECT_EQ(fixture.voice->said[0], QStringLiteral("3."));
}

// With no voice set, the tooltip starts "Nothing can be spoken". A click shows the same text in a
// message box, and the button keeps its label.
TEST(VoiceWindow, WithoutAVoiceTheButtonSaysWhyAndDoesNothing) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  window.pressKey(QStringLiteral("7"));
  window.pressKey(QStringLiteral("ADD"));
  SpeakTapeButton* button = window.tapeWindow()->speakTapeButton();
  EXPECT_TRUE(button->toolTip().startsWith(QStringLiteral("Nothing can be spoken"))) << button->toolTip().toStdString();
  // A click says why in a message, not only in the tooltip.
  QString said;
  testing::whenModalOpens([&said](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) said = box->text();
    modal->close();
  });
  button->click();
  EXPECT_EQ(said, button->toolTip());
  EXPECT_EQ(button->text(), QStringLiteral("Speak Tape"));
}

struct RefusedCase {
  const char* name;
  VoiceProblem problem;
  QStringList keys;
  const char* message;
};

// An empty tape and a voice lacking the language each answer with their own message, speak nothing
// and leave the button not reading. A fresh fixture per case keeps one case's state out of the
// next.
TEST(VoiceWindow, SpeakTapeThatCannotReadSaysWhy) {
  const RefusedCase cases[] = {
      {"empty tape", VoiceProblem::None, {}, "The tape is empty: there is nothing to read."},
      {"no voice for the language", VoiceProblem::NoVoiceForLanguage, {"7", "ADD"},
       "Nothing can be spoken: No voice for Turkish is installed."},
  };
  for (const RefusedCase& c : cases) {
    VoiceWindow fixture(false);
    fixture.voice->problemToReport = c.problem;
    fixture.press(c.keys);
    QString said;
    testing::whenModalOpens([&said](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) said = box->text();
      modal->close();
    });
    fixture.button()->click();
    EXPECT_EQ(said, QString::fromLatin1(c.message)) << c.name;
    EXPECT_TRUE(fixture.voice->said.isEmpty()) << c.name;
    EXPECT_FALSE(fixture.button()->reading()) << c.name;
  }
}

// A problem announced through availabilityChanged while reading ends the reading and shows the
// voice's unavailable reason. The button returns to "Speak Tape".
TEST(VoiceWindow, AnEngineThatFailsWhileReadingSaysWhy) {
  VoiceWindow fixture(false);
  fixture.press({"7", "ADD"});
  fixture.button()->click();
  ASSERT_TRUE(fixture.button()->reading());
  QString said;
  testing::whenModalOpens([&said](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) said = box->text();
    modal->close();
  });
  // As the speech engine reports a text that never reaches a sound output.
  fixture.voice->problemToReport = VoiceProblem::EngineFailed;
  emit fixture.voice->availabilityChanged();
  EXPECT_EQ(said, QStringLiteral("Nothing can be spoken: No voice for Turkish is installed."));
  EXPECT_FALSE(fixture.button()->reading());
  EXPECT_EQ(fixture.button()->text(), QStringLiteral("Speak Tape"));
}

// The missing-voice box appears at the first readback after the problem, offering Close and "Don't
// show this again". Clicking the latter stores a setting, and a later press shows no box. The
// button labels are sorted because QMessageBox orders buttons by platform.
TEST(VoiceWindow, MissingVoiceBoxShowsOnceAndCanBeSilencedForGood) {
  VoiceWindow fixture(true);
  fixture.voice->problemToReport = VoiceProblem::NoVoiceForLanguage;
  emit fixture.voice->availabilityChanged();
  QStringList buttons;
  testing::whenModalOpens([&buttons](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    EXPECT_TRUE(box->informativeText().contains(QStringLiteral("No voice for Turkish")));
    for (QAbstractButton* button : box->buttons())
      if (button->text() == QStringLiteral("Don't show this again")) button->click();
  });
  fixture.press({"1", "2", "ADD"});
  buttons.sort();
  EXPECT_EQ(joined(buttons), "Close | Don't show this again");
  fixture.press({"3", "ADD"});  // not again in this run
  EXPECT_TRUE(settings::loadMissingVoiceNoticeHidden());
  EXPECT_EQ(fixture.button()->toolTip().toStdString(), "Nothing can be spoken: No voice for Turkish is installed.");
}

// Choosing another language in the options sheet reaches the voice's setLanguage and is saved to
// the settings. findData looks the item up by its stored id.
TEST(VoiceWindow, ANewLanguageFromTheOptionsSetsTheVoiceUpAgain) {
  VoiceWindow fixture(true);
  testing::whenModalOpens([](QWidget* modal) {
    auto* sheet = qobject_cast<COptionPropertySheet*>(modal);
    ASSERT_NE(sheet, nullptr);
    auto* languages = sheet->findChild<QComboBox*>(QStringLiteral("speechLanguage"));
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->itemText(0), QStringLiteral("English"));
    languages->setCurrentIndex(languages->findData(1036));
    sheet->accept();
  });
  fixture.window.openOptions();
  EXPECT_EQ(fixture.voice->language, 1036);
  EXPECT_EQ(settings::loadCalculatorSettings().speakLanguage, 1036);
}

// The install button opens a message box over the sheet, and its click blocks in that box's
// exec(). The outer handler's timer is already gone, so a second timer owned by the sheet reads
// the box and rejects it.
TEST(VoiceWindow, InstallSpeakEngineShowsHowToInstallAndRunsNothing) {
  VoiceWindow fixture(false);
  QString instructions;
  testing::whenModalOpens([&instructions](QWidget* modal) {
    auto* sheet = qobject_cast<COptionPropertySheet*>(modal);
    ASSERT_NE(sheet, nullptr);
    QPushButton* install = nullptr;
    for (QPushButton* button : sheet->findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("Install speak engine")) install = button;
    ASSERT_NE(install, nullptr);
    // The instructions box opens over the sheet: read it and close it.
    auto* poll = new QTimer(sheet);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &instructions] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      poll->stop();
      instructions = box->informativeText();
      box->reject();
    });
    poll->start(10);
    install->click();
    sheet->reject();
  });
  fixture.window.openOptions();
  EXPECT_TRUE(instructions.contains(QStringLiteral("sudo apt install speech-dispatcher"))) << instructions.toStdString();
}

// The window as the program starts it: readback on (a new user's default), the engine
// made by a factory that counts its calls.
struct StartedWindow {
  // The factory handed to giveWindowItsVoice counts its calls and keeps the last engine it made.
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  int enginesMade = 0;
  RecordingVoice* engine = nullptr;

  StartedWindow() {
    giveWindowItsVoice(window, [this](int languageId) {
      ++enginesMade;
      engine = new RecordingVoice;
      engine->language = languageId;
      return engine;
    });
  }
};

// Starting with readback on makes no engine: the voice reports Starting, the button reads
// normally, and exiting needs none either.
TEST(OnDemandVoice, AStartWithReadbackOnSetsNoEngineUpAndQuitNeedsNone) {
  StartedWindow fixture;
  ASSERT_TRUE(fixture.window.currentOptions().voiceReadback);
  fixture.window.bringForward();
  QTest::qWait(50);
  EXPECT_EQ(fixture.enginesMade, 0);
  EXPECT_EQ(fixture.window.voice()->problem(), VoiceProblem::Starting);
  EXPECT_EQ(fixture.window.tapeWindow()->speakTapeButton()->text(), QStringLiteral("Speak Tape"));
  fixture.window.exitProgram();
  EXPECT_EQ(fixture.enginesMade, 0);
}

// The first numbers read back make exactly one engine, with language 1033, and both entries are
// spoken through it. endText on the engine reaching the window's voice shows its signals are
// forwarded.
TEST(OnDemandVoice, TheFirstNumberReadBackMakesTheEngineOnce) {
  StartedWindow fixture;
  for (const char* key : {"1", "2", "ADD", "3", "ADD"}) fixture.window.pressKey(QString::fromLatin1(key));
  EXPECT_EQ(fixture.enginesMade, 1);
  ASSERT_NE(fixture.engine, nullptr);
  EXPECT_EQ(fixture.engine->language, 1033);
  EXPECT_EQ(joined(fixture.engine->said), "12  | 3 ");
  // The engine's signals reach the window through the on-demand voice.
  fixture.engine->endText();
  EXPECT_FALSE(fixture.window.voice()->speaking());
}

// Pages 0 and 2 make no engine, as pagesSeen records. Opening page 1 then makes exactly one.
TEST(OnDemandVoice, TheVoicePageOfTheOptionsMakesTheEngineAndOtherPagesDoNot) {
  StartedWindow fixture;
  int pagesSeen = 0;
  testing::whenModalOpens([&fixture, &pagesSeen](QWidget* modal) {
    auto* sheet = qobject_cast<COptionPropertySheet*>(modal);
    ASSERT_NE(sheet, nullptr);
    sheet->tabs()->setCurrentIndex(0);
    sheet->tabs()->setCurrentIndex(2);
    pagesSeen = fixture.enginesMade;
    sheet->tabs()->setCurrentIndex(1);  // "Display and Voice"
    sheet->reject();
  });
  fixture.window.openOptions();
  EXPECT_EQ(pagesSeen, 0);
  EXPECT_EQ(fixture.enginesMade, 1);
}

}  // namespace
}  // namespace zentivo::ui
