#pragma once
// A voice whose engine is made at the first thing to speak (or when asked to get ready):
// starting the engine costs seconds of CPU and a speech service, so a start with readback
// on sets nothing up until a number is read back, "Speak Tape" is pointed at or the voice
// options are opened.
#include <functional>

#include "ui/voice/voice.h"

namespace zentivo::ui {

class OnDemandVoice : public Voice {
  Q_OBJECT
 public:
  // Makes the engine for a language identifier; called once at most.
  using MakeVoice = std::function<Voice*(int languageId)>;

  OnDemandVoice(int languageId, MakeVoice makeVoice, QObject* parent = nullptr);

  // True once the engine was made.
  bool engineMade() const { return engine_ != nullptr; }

  void prepare() override;
  void setLanguage(int languageId) override;
  void say(const QString& text) override;
  void stop() override;
  bool speaking() const override;
  // Until the engine is made the voice reports itself as starting, as an engine does.
  VoiceProblem problem() const override;
  QString unavailableReason() const override;

 private:
  Voice& engine();

  int languageId_;
  MakeVoice makeVoice_;
  Voice* engine_ = nullptr;  // a child
};

}  // namespace zentivo::ui
