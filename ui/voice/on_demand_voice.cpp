/*
 * Wraps a lazily made voice engine. The engine is created by makeVoice_ at the first prepare or
 * say, reparented to this object, and its signals are forwarded. Until then, queries answer as a
 * starting voice and stop does nothing.
 */
#include "ui/voice/on_demand_voice.h"

#include <utility>

namespace zentivo::ui {

OnDemandVoice::OnDemandVoice(int languageId, MakeVoice makeVoice, QObject* parent)
    : Voice(parent), languageId_(languageId), makeVoice_(std::move(makeVoice)) {}

Voice& OnDemandVoice::engine() {
  // Later calls reuse the first engine, so makeVoice_ runs at most once.
  if (engine_ != nullptr) return *engine_;
  engine_ = makeVoice_(languageId_);
  // Parenting the engine here ties its lifetime to this voice.
  engine_->setParent(this);
  connect(engine_, &Voice::finished, this, &Voice::finished);
  connect(engine_, &Voice::availabilityChanged, this, &Voice::availabilityChanged);
  connect(engine_, &Voice::cannotSpeak, this, &Voice::cannotSpeak);
  return *engine_;
}

void OnDemandVoice::prepare() { engine().prepare(); }

void OnDemandVoice::setLanguage(int languageId) {
  languageId_ = languageId;
  // The stored language is the one an engine made later will start with.
  if (engine_ != nullptr) engine_->setLanguage(languageId);
}

void OnDemandVoice::say(const QString& text) { engine().say(text); }

void OnDemandVoice::stop() {
  // Before any engine exists, nothing can be speaking, so there is nothing to stop.
  if (engine_ != nullptr) engine_->stop();
}

bool OnDemandVoice::speaking() const { return engine_ != nullptr && engine_->speaking(); }

VoiceProblem OnDemandVoice::problem() const {
  // Reports Starting until an engine exists; unavailableReason is empty in that case.
  return engine_ != nullptr ? engine_->problem() : VoiceProblem::Starting;
}

QString OnDemandVoice::unavailableReason() const {
  return engine_ != nullptr ? engine_->unavailableReason() : QString();
}

}  // namespace zentivo::ui
