// The calculator with no speech engine installed at all: nothing is spoken, nothing
// waits, and the "Speak Tape" button says why. Its own program, since Qt keeps the
// engines it has found for the rest of a process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/calculator_window.h"
#include "ui/tape/speak_tape_button.h"
#include "ui/tape/tape_window.h"
#include "ui/voice/speech_voice.h"

namespace zentivo::ui {
namespace {

TEST(NoSpeechEngine, NothingIsSpokenAndTheButtonSaysWhy) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "ui_voice_no_engine_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  // No plugin folder: Qt finds no text-to-speech engine.
  QTemporaryDir noPlugins;
  QCoreApplication::setLibraryPaths({noPlugins.path()});
  QTemporaryDir home;
  qputenv("ZENTIVO_HOME", home.path().toLocal8Bit());

  CCalculatorWindow window{StartSwitches{}};
  window.setVoice(new CSpeechVoice(1033));
  QSignalSpy cannotSpeak(window.voice(), &Voice::cannotSpeak);
  CalculatorOptions options = window.currentOptions();
  options.voiceReadback = true;
  window.applyOptions(options);
  for (const char* key : {"1", "2", "ADD", "3", "EQU"}) window.pressKey(QString::fromLatin1(key));
  ASSERT_TRUE(cannotSpeak.wait(30000));
  EXPECT_EQ(window.voice()->problem(), VoiceProblem::NoEngine);
  EXPECT_FALSE(window.voice()->speaking());
  EXPECT_EQ(window.engine().display(), "15");  // the calculator went on

  SpeakTapeButton* button = window.tapeWindow()->speakTapeButton();
  EXPECT_TRUE(button->toolTip().startsWith(QStringLiteral("Nothing can be spoken: No speech engine")))
      << button->toolTip().toStdString();
  // Refused on the spot with a message saying why: the button does not stay on "Stop".
  QString said;
  QTimer::singleShot(0, app, [&said] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      said = box->text();
      box->close();
    }
  });
  button->click();
  EXPECT_EQ(said, button->toolTip());
  EXPECT_EQ(button->text(), QStringLiteral("Speak Tape"));
  EXPECT_FALSE(window.voice()->speaking());
  window.exitProgram();
  app->processEvents();
}

}  // namespace
}  // namespace zentivo::ui
