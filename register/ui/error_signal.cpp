/*
 * Plays the error sound through a QSoundEffect made on the first call. When no sound can be
 * played, that finding is kept and every later call returns at once.
 */
#include "register/ui/error_signal.h"

#include <QAudioDevice>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tolvarin::ui {

ErrorSignal::ErrorSignal() = default;
ErrorSignal::~ErrorSignal() = default;

void ErrorSignal::play() {
  if (unavailable_) return;
  if (!effect_) {
    // No sound on the offscreen platform (tests) or without an output device.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || QMediaDevices::audioOutputs().isEmpty()) {
      unavailable_ = true;
      return;
    }
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl(QStringLiteral("qrc:/tolvarin/error_signal.wav")));
    effect_->setVolume(0.6f);
  }
  // Stopping first restarts the sound from its beginning when an earlier error's sound is still
  // playing.
  effect_->stop();
  effect_->play();
}

}  // namespace tolvarin::ui
