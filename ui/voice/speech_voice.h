#pragma once
// The speech engine of the calculator: Qt TextToSpeech (speech-dispatcher with espeak-ng
// voices, or flite) in the language a Windows language identifier names. The engine
// lives on a thread of its own, set up at the first need, because listing an engine's
// voices can take seconds; nothing here ever waits for it.
#include <QLocale>
#include <QString>
#include <QTimer>
#include <optional>

#include "ui/voice/voice.h"

class QThread;

namespace zentivo::ui {

// The locale of a language identifier as "UseSpeakLanguageName" stores it (1033 English,
// 2052 Simplified Chinese, 1036 French ...); nothing for an identifier of no known language.
std::optional<QLocale> localeOfLanguageId(int languageId);

class SpeechWorker;

class CSpeechVoice : public Voice {
  Q_OBJECT
 public:
  explicit CSpeechVoice(int languageId, QObject* parent = nullptr);
  // Waits a moment for the thread of an engine that answered, never for a set-up still
  // under way or an engine that failed.
  ~CSpeechVoice() override;

  // The engine's thread once prepared; it may outlive the voice.
  QThread* engineThread() const { return thread_; }

  // Sets the engine up now, in the background; say() does so too.
  void prepare() override;

  void setLanguage(int languageId) override;
  void say(const QString& text) override;
  void stop() override;
  bool speaking() const override { return speaking_; }
  VoiceProblem problem() const override { return problem_; }
  QString unavailableReason() const override { return reason_; }

 private:
  // Sets the engine up for languageId_ on its thread, given up after a time limit.
  void setUpEngine();
  void setUpFinished(VoiceProblem problem, const QString& reason);
  void textEnded(int serial);
  void refused(int serial);
  void endLimits();
  // A text that never started or never ended: nothing more is handed to the engine.
  void speechFailed(const QString& reason);

  int languageId_;
  QThread* thread_ = nullptr;
  SpeechWorker* worker_ = nullptr;  // lives on thread_
  VoiceProblem problem_ = VoiceProblem::Starting;
  QString reason_;
  QTimer setUpLimit_;
  QTimer speechStartLimit_;  // the current text has not begun
  QTimer speechLimit_;       // the current text has not ended
  bool speaking_ = false;  // a text was handed over and has not ended
  int serial_ = 0;         // numbers the texts handed over
};

}  // namespace zentivo::ui
