#pragma once
// The calculator's voice: numbers read back, the date stamp and the currency line, in
// the speech language of the options; and the box about a language with no voice, once
// a language.
#include <QObject>
#include <QPointer>
#include <functional>
#include <string_view>

#include "ui/voice/voice.h"

class QDialog;
class QWidget;

namespace zentivo::ui {


class VoiceReadback : public QObject {
  Q_OBJECT
 public:
  // Runs a modal dialog for the owner; false from `modalOpen` lets the box show.
  using RunModal = std::function<int(QDialog&)>;

  VoiceReadback(QWidget& owner, RunModal runModal, std::function<bool()> modalOpen);

  // Takes the voice over (none: nothing is spoken); the one before goes.
  void setVoice(Voice* voice);
  Voice* voice() const { return voice_; }

  int language() const { return language_; }
  void setLanguage(int languageId);

  // A number or a line as the voice reads it ("12." reads "12").
  void speakNumber(std::string_view text);

 private:
  void noticeMissingVoice();

  QWidget& owner_;
  RunModal runModal_;
  std::function<bool()> modalOpen_;
  QPointer<Voice> voice_;
  int language_ = 1033;
  bool missingVoiceNoticed_ = false;
};

}  // namespace zentivo::ui
