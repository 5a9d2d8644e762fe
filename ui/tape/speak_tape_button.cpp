/*
 * A skin button that reads the tape, or only its selection, aloud through a Voice, and becomes a
 * latched Stop button while reading. reading_ is the button's own state: toggle starts and stops
 * it, and the voice's finished, cannotSpeak and availabilityChanged signals can end it. Problems
 * are reported through cannotRead with a reason instead of being shown here. showState redraws the
 * label, latch and tooltip from reading_ and the voice's problem, and it runs after every change.
 */
#include "ui/tape/speak_tape_button.h"

#include <QEvent>
#include <QTextCursor>
#include <QTextEdit>

#include "core/speech_text.h"
#include "ui/voice/voice.h"

namespace zentivo::ui {
namespace {

// The two labels are shared by the constructor, toggle and showState.
const QString kSpeakText = QStringLiteral("Speak Tape");
const QString kStopText = QStringLiteral("Stop");

}  // namespace

SpeakTapeButton::SpeakTapeButton(QTextEdit* tape, QWidget* parent)
    : SkinButton(QStringLiteral("SPEAKTAPE"), kSpeakText, KeyStyle::Function, parent), tape_(tape) {
  setFocusPolicy(Qt::NoFocus);  // the tape keeps its selection and the keypad its keys
  setFixedSize(96, 26);           // wide enough for either face
  connect(this, &SkinButton::clicked, this, &SpeakTapeButton::toggle);
  showState();
}

void SpeakTapeButton::setVoice(Voice* voice) {
  // Signals from the previous voice no longer reach this button. A reading in progress is only
  // marked ended; the old voice is not told to stop.
  if (voice_ != nullptr) disconnect(voice_, nullptr, this, nullptr);
  endReading();
  voice_ = voice;
  if (voice_ != nullptr) {
    connect(voice_, &Voice::finished, this, &SpeakTapeButton::endReading);
    connect(voice_, &Voice::cannotSpeak, this, &SpeakTapeButton::voiceRefused);
    connect(voice_, &Voice::availabilityChanged, this, [this] {
      // The engine found out while reading that it cannot (no sound output, say).
      if (reading_ && !unavailableReason().isEmpty()) voiceRefused();
      showState();
    });
  }
  showState();
}

void SpeakTapeButton::enterEvent(QEnterEvent* event) {
  // The engine takes a moment to start: begin while the pointer is on the way.
  if (voice_ != nullptr) voice_->prepare();
  SkinButton::enterEvent(event);
}

// Reads the selection when there is one, otherwise the whole tape. tape_ must not be null.
QString SpeakTapeButton::textToRead() const {
  const QTextCursor cursor = tape_->textCursor();
  QString text = cursor.hasSelection() ? cursor.selectedText() : tape_->toPlainText();
  // A selection ends its lines with the paragraph separator.
  text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
  // After the first replace every line break is '\n', and each then becomes "\r\n".
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

// A press while reading stops it. reading_ is cleared before stop(), so a later finished signal
// finds nothing to end.
void SpeakTapeButton::toggle() {
  if (reading_) {
    reading_ = false;
    if (voice_ != nullptr) voice_->stop();
    showState();
    return;
  }
  // Availability is checked before the text is prepared, so an unusable voice is reported even for
  // an empty tape.
  if (const QString reason = unavailableReason(); !reason.isEmpty()) {
    emit cannotRead(reason);
    return;
  }
  const std::string prepared = core::prepareTapeForSpeech(textToRead().toStdString());
  // The check runs on the prepared text, so a tape of only whitespace counts as empty.
  if (QString::fromStdString(prepared).trimmed().isEmpty()) {
    emit cannotRead(QStringLiteral("The tape is empty: there is nothing to read."));
    return;
  }
  // reading_ is set before say(), so a refusal or finish signal that arrives during the call is
  // taken as this button's reading.
  reading_ = true;
  showState();
  // voice_ is not null here, because unavailableReason returned empty.
  voice_->say(QString::fromStdString(prepared));
}

void SpeakTapeButton::voiceRefused() {
  if (!reading_) return;  // a number's readback, not this button's text
  endReading();
  emit cannotRead(unavailableReason().isEmpty() ? QStringLiteral("Nothing can be spoken: the speech engine refused the text.")
                                                : unavailableReason());
}

// Starting counts as available, so a press while the engine is still starting goes ahead.
QString SpeakTapeButton::unavailableReason() const {
  if (voice_ == nullptr) return QStringLiteral("Nothing can be spoken: no speech engine was set up for this calculator.");
  if (voice_->problem() != VoiceProblem::None && voice_->problem() != VoiceProblem::Starting)
    return QStringLiteral("Nothing can be spoken: ") + voice_->unavailableReason();
  return {};
}

// The guard makes repeat calls harmless, for example a finished signal after stop.
void SpeakTapeButton::endReading() {
  if (!reading_) return;
  reading_ = false;
  showState();
}

void SpeakTapeButton::showState() {
  setText(reading_ ? kStopText : kSpeakText);
  setLatched(reading_);
  if (const QString reason = unavailableReason(); !reason.isEmpty()) {
    setToolTip(reason);
  } else {
    setToolTip(reading_ ? QStringLiteral("Stop reading the tape")
                        : QStringLiteral("Read the tape aloud, or only the selected lines"));
  }
}

}  // namespace zentivo::ui
