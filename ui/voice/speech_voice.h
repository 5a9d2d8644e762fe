#pragma once
// The speech engine of the calculator: Qt TextToSpeech (speech-dispatcher with espeak-ng
// voices, or flite) in the language a Windows language identifier names. Speaking never
// blocks: say() returns at once and the engine reports when it is done.
#include <QLocale>
#include <QObject>
#include <QString>
#include <optional>

class QTextToSpeech;

namespace zentivo::ui {

// The locale of a language identifier as "UseSpeakLanguageName" stores it (1033 English,
// 2052 Simplified Chinese, 1036 French ...); nothing for an identifier of no known language.
std::optional<QLocale> localeOfLanguageId(int languageId);

class CSpeechVoice : public QObject {
  Q_OBJECT
 public:
  explicit CSpeechVoice(int languageId, QObject* parent = nullptr);
  ~CSpeechVoice() override;

  // Why nothing can be spoken (no engine, no voice for the language), or empty when ready.
  QString unavailableReason() const { return unavailable_; }
  bool speaking() const;

  // Replaces what is being spoken; does nothing while unavailable.
  void say(const QString& text);
  void stop();

 signals:
  // Speech ended or was stopped.
  void finished();

 private:
  QTextToSpeech* engine_ = nullptr;
  QString unavailable_;
  bool saying_ = false;  // a text was handed over and has not ended
  bool wasSpeaking_ = false;
};

}  // namespace zentivo::ui
