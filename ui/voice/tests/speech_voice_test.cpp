#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include "ui/voice/speech_voice.h"

namespace zentivo::ui {
namespace {

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "ui_voice_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app = new QCoreApplication(argc, argv);
  return *app;
}

TEST(LocaleOfLanguageId, MapsTheStoredIdentifiers) {
  const struct {
    int id;
    const char* locale;
  } cases[] = {
      {1033, "en_US"}, {2057, "en_GB"}, {2052, "zh_CN"}, {1036, "fr_FR"}, {1031, "de_DE"}, {3082, "es_ES"},
      {1049, "ru_RU"}, {1046, "pt_BR"}, {2070, "pt_PT"}, {1041, "ja_JP"}, {1043, "nl_NL"}, {1040, "it_IT"},
  };
  for (const auto& c : cases) {
    const auto locale = localeOfLanguageId(c.id);
    ASSERT_TRUE(locale.has_value()) << c.id;
    EXPECT_EQ(locale->name().toStdString(), c.locale) << c.id;
  }
  EXPECT_FALSE(localeOfLanguageId(1055).has_value());  // Turkish: no voice offered
}

TEST(SpeechVoice, AnUnknownLanguageSpeaksNothingAndNeverBlocks) {
  application();
  CSpeechVoice voice(1055);
  EXPECT_FALSE(voice.unavailableReason().isEmpty());
  voice.say(QStringLiteral("twelve"));
  EXPECT_FALSE(voice.speaking());
}

TEST(SpeechVoice, SpeaksAShortTextAndComesBackToReady) {
  application();
  CSpeechVoice voice(1033);
  if (!voice.unavailableReason().isEmpty()) GTEST_SKIP() << voice.unavailableReason().toStdString();
  QSignalSpy finished(&voice, &CSpeechVoice::finished);
  QElapsedTimer clock;
  clock.start();
  voice.say(QStringLiteral("twelve plus three"));
  EXPECT_LT(clock.elapsed(), 2000) << "say() must not wait for the speech";
  EXPECT_TRUE(finished.wait(20000));
  EXPECT_FALSE(voice.speaking());
  if (!voice.unavailableReason().isEmpty()) GTEST_SKIP() << voice.unavailableReason().toStdString();
}

}  // namespace
}  // namespace zentivo::ui
