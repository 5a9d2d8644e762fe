#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>

#include "ui/calculator_window.h"
#include "ui/tape/speak_tape_button.h"
#include "ui/tape/tape_window.h"
#include "ui/voice/speech_voice.h"
#include "ui/voice/tests/null_audio_server.h"

namespace zentivo::ui {
namespace {

QApplication& application() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "ui_voice_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Speech of a few words, with the engine starting first, on a loaded machine.
constexpr int kSpeechWaitMs = 60000;

TEST(LocaleOfLanguageId, MapsTheStoredIdentifiers) {
  const struct {
    int id;
    const char* locale;
  } cases[] = {
      {1033, "en_US"}, {2057, "en_GB"}, {2052, "zh_CN"}, {1036, "fr_FR"}, {1031, "de_DE"}, {3082, "es_ES"},
      {1049, "ru_RU"}, {1046, "pt_BR"}, {2070, "pt_PT"}, {1041, "ja_JP"}, {1043, "nl_NL"}, {1040, "it_IT"},
      {7, "de_DE"},    {5132, "fr_FR"}, {19466, "es_ES"}, {22, "pt_BR"}, {25, "ru_RU"},
  };
  for (const auto& c : cases) {
    const auto locale = localeOfLanguageId(c.id);
    ASSERT_TRUE(locale.has_value()) << c.id;
    // A neutral identifier or another country of the language speaks the language.
    EXPECT_EQ(locale->language(), QLocale(QString::fromLatin1(c.locale)).language()) << c.id;
    if (c.id == 1033 || c.id == 2057 || c.id == 2052 || c.id == 1046 || c.id == 2070) {
      EXPECT_EQ(locale->name().toStdString(), c.locale) << c.id;
    }
  }
  EXPECT_FALSE(localeOfLanguageId(1055).has_value());  // Turkish: no voice offered
}

TEST(LocaleOfLanguageId, EveryStoredAgentLanguageHasALocale) {
  const int agentLanguages[] = {7,     1031,  2055,  3079,  4103,  5127,  12,    1036,  2060,  3084,  4108,  5132, 19,
                                1043,  2067,  16,    1040,  2064,  17,    1041,  18,    1042,  2066,  1046,  22,   2070,
                                25,    1049,  10,    1034,  2058,  3082,  4106,  5130,  6154,  7178,  8202,  9226, 10250,
                                11274, 12298, 13322, 14346, 15370, 16394, 17418, 18442, 19466, 20490, 2057,  2052, 1033};
  for (const int id : agentLanguages) EXPECT_TRUE(localeOfLanguageId(id).has_value()) << id;
}

TEST(SpeechVoice, StartsWithoutWaitingForTheEngine) {
  application();
  // The engine it starts speaks into the private server, not into the machine's.
  voice_testing::NullAudioServer::shared();
  CSpeechVoice voice(1033);
  EXPECT_EQ(voice.problem(), VoiceProblem::Starting);
  voice.prepare();  // the engine is set up on its own thread
  EXPECT_EQ(voice.problem(), VoiceProblem::Starting);
  EXPECT_FALSE(voice.speaking());
  // Set up while the window's loop runs; then the thread ends with the voice.
  QSignalSpy ready(&voice, &Voice::availabilityChanged);
  EXPECT_TRUE(ready.wait(kSpeechWaitMs));
}

TEST(SpeechVoice, EndsWithoutWaitingForASetUpUnderWay) {
  application();
  voice_testing::NullAudioServer::shared();
  auto* voice = new CSpeechVoice(1033);
  voice->prepare();
  ASSERT_EQ(voice->problem(), VoiceProblem::Starting);
  const QPointer<QThread> thread = voice->engineThread();
  delete voice;
  // The set-up (seconds with speech-dispatcher) is still running on its thread, left behind.
  ASSERT_FALSE(thread.isNull());
  EXPECT_TRUE(thread->isRunning());
  // Here, unlike at the program's end, the thread is let finish and freed.
  EXPECT_TRUE(thread->wait(kSpeechWaitMs));
  delete thread.data();
}

TEST(SpeechVoice, AnUnknownLanguageSaysWhyAndSpeaksNothing) {
  application();
  CSpeechVoice voice(1055);
  QSignalSpy cannotSpeak(&voice, &Voice::cannotSpeak);
  QSignalSpy finished(&voice, &Voice::finished);
  voice.say(QStringLiteral("twelve"));
  ASSERT_TRUE(cannotSpeak.wait(kSpeechWaitMs));
  EXPECT_EQ(voice.problem(), VoiceProblem::NoVoiceForLanguage);
  EXPECT_FALSE(voice.speaking());
  EXPECT_EQ(finished.count(), 1);  // the text ends at once
  EXPECT_TRUE(voice.unavailableReason().contains(QStringLiteral("1055"))) << voice.unavailableReason().toStdString();
  // Known now: a second text is refused on the spot.
  voice.say(QStringLiteral("three"));
  EXPECT_EQ(cannotSpeak.count(), 2);
}

TEST(SpeechVoice, SpeaksAShortTextAndComesBackToReady) {
  application();
  const voice_testing::NullAudioServer& audio = voice_testing::NullAudioServer::shared();
  if (!audio.problem().isEmpty()) GTEST_SKIP() << audio.problem().toStdString();
  CSpeechVoice voice(1033);
  QSignalSpy finished(&voice, &Voice::finished);
  QSignalSpy cannotSpeak(&voice, &Voice::cannotSpeak);
  voice.say(QStringLiteral("twelve plus three"));
  EXPECT_TRUE(voice.speaking());
  ASSERT_TRUE(finished.wait(kSpeechWaitMs)) << voice.unavailableReason().toStdString();
  EXPECT_EQ(cannotSpeak.count(), 0) << voice.unavailableReason().toStdString();
  EXPECT_EQ(voice.problem(), VoiceProblem::None) << voice.unavailableReason().toStdString();
  EXPECT_FALSE(voice.speaking());
}

// A new user's path with the real engine: readback on, 12 + 3 =, then "Speak Tape"
// pressed twice stops the reading, and once it ends by itself.
TEST(SpeechVoiceWindow, ReadsBackAndReadsTheTapeAloud) {
  application();
  QTemporaryDir home;
  qputenv("ZENTIVO_HOME", home.path().toLocal8Bit());
  const voice_testing::NullAudioServer& audio = voice_testing::NullAudioServer::shared();
  if (!audio.problem().isEmpty()) GTEST_SKIP() << audio.problem().toStdString();
  CCalculatorWindow window{StartSwitches{}};
  window.setVoice(new CSpeechVoice(1033));
  CalculatorOptions options = window.currentOptions();
  options.voiceReadback = true;
  window.applyOptions(options);
  QSignalSpy finished(window.voice(), &Voice::finished);
  for (const char* key : {"1", "2", "ADD", "3", "EQU"}) window.pressKey(QString::fromLatin1(key));
  EXPECT_TRUE(window.voice()->speaking());
  ASSERT_TRUE(finished.wait(kSpeechWaitMs)) << window.voice()->unavailableReason().toStdString();
  ASSERT_EQ(window.voice()->problem(), VoiceProblem::None) << window.voice()->unavailableReason().toStdString();

  SpeakTapeButton* button = window.tapeWindow()->speakTapeButton();
  button->click();
  EXPECT_EQ(button->text(), QStringLiteral("Stop"));
  button->click();
  EXPECT_EQ(button->text(), QStringLiteral("Speak Tape"));
  EXPECT_FALSE(window.voice()->speaking());

  button->click();
  finished.clear();
  ASSERT_TRUE(finished.wait(kSpeechWaitMs));
  EXPECT_EQ(button->text(), QStringLiteral("Speak Tape"));
  EXPECT_FALSE(button->latched());
  window.exitProgram();
}

}  // namespace
}  // namespace zentivo::ui
