// The window's voice: readback of numbers, Ctrl+I and Ctrl+U, and the tape's "Speak Tape".
#include <QMessageBox>

#include "core/speech_text.h"
#include "settings/calculator_settings.h"
#include "ui/calculator_window.h"
#include "ui/tape/speak_tape_button.h"
#include "ui/tape/tape_window.h"
#include "ui/voice/missing_voice_notice.h"
#include "ui/voice/voice.h"

namespace zentivo::ui {

void CCalculatorWindow::setVoice(Voice* voice) {
  if (voice_ != nullptr) voice_->deleteLater();
  voice_ = voice;
  missingVoiceNoticed_ = false;
  if (voice_ != nullptr) {
    voice_->setParent(this);
    voice_->setLanguage(speechLanguage_);
    connect(voice_, &Voice::cannotSpeak, this, &CCalculatorWindow::noticeMissingVoice);
  }
  tape_->speakTapeButton()->setVoice(voice_);
}

void CCalculatorWindow::speak(std::string_view text) {
  // The engine asks only with readback on; Ctrl+I and Ctrl+U ask whatever the setting.
  if (voice_ != nullptr) voice_->say(QString::fromStdString(core::spokenNumber(text)));
}

void CCalculatorWindow::noticeMissingVoice() {
  if (voice_ == nullptr || voice_->problem() != VoiceProblem::NoVoiceForLanguage) return;
  if (missingVoiceNoticed_ || modalOpen()) return;
  missingVoiceNoticed_ = true;
  if (settings::loadMissingVoiceNoticeHidden()) return;
  QMessageBox box(this);
  fillMissingVoiceNotice(box, voice_->unavailableReason());
  runModal(box);
  if (dontShowAgainChosen(box)) settings::saveMissingVoiceNoticeHidden();
}

}  // namespace zentivo::ui
