// The window's voice: readback (its own object) and the tape's "Speak Tape" share it.
#include "ui/calculator_window.h"
#include "ui/tape/speak_tape_button.h"
#include "ui/tape/tape_window.h"
#include "ui/voice/voice_readback.h"

namespace zentivo::ui {

void CCalculatorWindow::setVoice(Voice* voice) {
  readback_->setVoice(voice);
  tape_->speakTapeButton()->setVoice(voice);
}

Voice* CCalculatorWindow::voice() const { return readback_->voice(); }

}  // namespace zentivo::ui
