#pragma once
// What the calculator speaks through. The window and the "Speak Tape" button only see
// this; the program hands them the real engine (speech_voice.h), tests a recording one,
// and without any voice nothing is spoken.
#include <QObject>
#include <QString>

namespace zentivo::ui {

enum class VoiceProblem {
  None,                // ready to speak
  Starting,            // the engine is still being set up
  NoEngine,            // no text-to-speech engine installed
  EngineFailed,        // the engine did not start or lost its audio output
  NoVoiceForLanguage,  // an engine, but no voice in the chosen language
};

class Voice : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Sets the engine up in the background now rather than at the first text.
  virtual void prepare() {}
  // The language as "UseSpeakLanguageName" stores it; the engine is set up again for it.
  virtual void setLanguage(int languageId) = 0;
  // Replaces what is being spoken; returns at once.
  virtual void say(const QString& text) = 0;
  virtual void stop() = 0;
  virtual bool speaking() const = 0;
  virtual VoiceProblem problem() const = 0;
  // Why nothing can be spoken, in a sentence that names what to install; empty when ready.
  virtual QString unavailableReason() const = 0;

 signals:
  // A text ended or was stopped.
  void finished();
  // problem() or unavailableReason() changed (the engine was set up).
  void availabilityChanged();
  // A text was asked for but cannot be spoken: problem() says why.
  void cannotSpeak();
};

}  // namespace zentivo::ui
