#pragma once
// The tape window's "Speak Tape" button: reads the whole tape, or the selected lines,
// aloud; shows "Stop" while it reads and stops on a second press; comes back by itself
// at the end of the speech. A press that cannot read says why (cannotRead), and so
// does the tooltip.
#include <QPointer>

#include "window_kit/skin/skin_button.h"

class QTextEdit;

namespace zentivo::ui {

class Voice;

class SpeakTapeButton : public SkinButton {
  Q_OBJECT
 public:
  SpeakTapeButton(QTextEdit* tape, QWidget* parent);

  // The voice to read with; none (the default) means nothing can be spoken.
  void setVoice(Voice* voice);
  bool reading() const { return reading_; }

 signals:
  // A press found nothing to read, or nothing to read with; `reason` says which.
  void cannotRead(const QString& reason);

 private:
  void voiceRefused();
  QString unavailableReason() const;
  void toggle();
  void endReading();
  void showState();
  // What the button reads: the selection, else the whole tape, with CRLF line ends.
  QString textToRead() const;
  void enterEvent(QEnterEvent* event) override;

  QTextEdit* tape_;
  QPointer<Voice> voice_;
  bool reading_ = false;
};

}  // namespace zentivo::ui
