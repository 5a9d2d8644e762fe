/*
 * Holds one voice at a time, parented to the owner widget and kept on the chosen language, and
 * hands it numbers as spoken text. When the voice reports no voice for the language, it shows the
 * notice box at most once per language or per voice.
 */
#include "ui/voice/voice_readback.h"

#include <QMessageBox>
#include <QWidget>

#include "core/speech_text.h"
#include "settings/calculator_settings.h"
#include "ui/voice/missing_voice_notice.h"
#include "ui/voice/voice.h"

namespace zentivo::ui {

VoiceReadback::VoiceReadback(QWidget& owner, RunModal runModal, std::function<bool()> modalOpen)
    : QObject(&owner), owner_(owner), runModal_(std::move(runModal)), modalOpen_(std::move(modalOpen)) {}

void VoiceReadback::setVoice(Voice* voice) {
  // deleteLater rather than delete, so the old voice is freed only once control returns to the
  // event loop.
  if (voice_ != nullptr) voice_->deleteLater();
  voice_ = voice;
  // A different voice may lack this language too, so its notice may show again.
  missingVoiceNoticed_ = false;
  if (voice_ == nullptr) return;
  // The owner widget takes ownership, so the voice ends with the window.
  voice_->setParent(&owner_);
  voice_->setLanguage(language_);
  connect(voice_, &Voice::cannotSpeak, this, &VoiceReadback::noticeMissingVoice);
}

void VoiceReadback::setLanguage(int languageId) {
  if (languageId == language_) return;
  language_ = languageId;
  missingVoiceNoticed_ = false;
  if (voice_ != nullptr) voice_->setLanguage(language_);
}

void VoiceReadback::speakNumber(std::string_view text) {
  if (voice_ != nullptr) voice_->say(QString::fromStdString(core::spokenNumber(text)));
}

void VoiceReadback::noticeMissingVoice() {
  if (voice_ == nullptr || voice_->problem() != VoiceProblem::NoVoiceForLanguage) return;
  // A modal already open returns before marking, so a later cannotSpeak can still show the box.
  if (missingVoiceNoticed_ || modalOpen_()) return;
  missingVoiceNoticed_ = true;
  if (settings::loadMissingVoiceNoticeHidden()) return;
  QMessageBox box(&owner_);
  fillMissingVoiceNotice(box, voice_->unavailableReason());
  runModal_(box);
  if (dontShowAgainChosen(box)) settings::saveMissingVoiceNoticeHidden();
}

}  // namespace zentivo::ui
