#include "ui/voice/speech_voice.h"

#include <QTextToSpeech>

namespace zentivo::ui {
namespace {

struct PrimaryLanguage {
  int id;  // the low ten bits of a language identifier
  QLocale::Language language;
};

constexpr PrimaryLanguage kPrimaryLanguages[] = {
    {0x04, QLocale::Chinese},    {0x07, QLocale::German},   {0x09, QLocale::English}, {0x0A, QLocale::Spanish},
    {0x0C, QLocale::French},     {0x10, QLocale::Italian},  {0x11, QLocale::Japanese}, {0x12, QLocale::Korean},
    {0x13, QLocale::Dutch},      {0x16, QLocale::Portuguese}, {0x19, QLocale::Russian},
};

struct Territory {
  int id;
  QLocale::Territory territory;
};

// Identifiers whose country matters for the voice.
constexpr Territory kTerritories[] = {
    {1033, QLocale::UnitedStates}, {2057, QLocale::UnitedKingdom}, {2052, QLocale::China},
    {1046, QLocale::Brazil},       {2070, QLocale::Portugal},
};

}  // namespace

std::optional<QLocale> localeOfLanguageId(int languageId) {
  const int primary = languageId & 0x3FF;
  for (const PrimaryLanguage& entry : kPrimaryLanguages) {
    if (entry.id != primary) continue;
    for (const Territory& place : kTerritories)
      if (place.id == languageId) return QLocale(entry.language, place.territory);
    return QLocale(entry.language);
  }
  return std::nullopt;
}

CSpeechVoice::CSpeechVoice(int languageId, QObject* parent) : QObject(parent) {
  const std::optional<QLocale> locale = localeOfLanguageId(languageId);
  if (!locale) {
    unavailable_ = QStringLiteral("No voice for language %1.").arg(languageId);
    return;
  }
  if (QTextToSpeech::availableEngines().isEmpty()) {
    unavailable_ = QStringLiteral("No speech engine: install speech-dispatcher and espeak-ng.");
    return;
  }
  // speech-dispatcher first; flite where it cannot start.
  engine_ = new QTextToSpeech(this);
  if (engine_->state() == QTextToSpeech::Error && QTextToSpeech::availableEngines().contains(QStringLiteral("flite"))) {
    delete engine_;
    engine_ = new QTextToSpeech(QStringLiteral("flite"), this);
  }
  if (engine_->state() == QTextToSpeech::Error) {
    unavailable_ = QStringLiteral("The speech engine cannot start: speech-dispatcher did not answer.");
    return;
  }
  bool voiceFound = false;
  for (const QLocale& available : engine_->availableLocales())
    voiceFound = voiceFound || available.language() == locale->language();
  if (!voiceFound) {
    unavailable_ = QStringLiteral("No voice installed for %1: install espeak-ng-data.")
                       .arg(QLocale::languageToString(locale->language()));
    return;
  }
  engine_->setLocale(*locale);
  connect(engine_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
    if (state == QTextToSpeech::Speaking) wasSpeaking_ = true;
    if (state == QTextToSpeech::Error) unavailable_ = QStringLiteral("The speech engine failed: no audio output?");
    // The end of a text: back to ready after speaking it, or failed on the way.
    if ((state == QTextToSpeech::Ready && wasSpeaking_) || (state == QTextToSpeech::Error && saying_)) {
      wasSpeaking_ = false;
      saying_ = false;
      emit finished();
    }
  });
}

CSpeechVoice::~CSpeechVoice() = default;

bool CSpeechVoice::speaking() const { return engine_ != nullptr && engine_->state() == QTextToSpeech::Speaking; }

void CSpeechVoice::say(const QString& text) {
  if (!unavailable_.isEmpty() || engine_ == nullptr) return;
  saying_ = true;
  engine_->say(text);
}

void CSpeechVoice::stop() {
  if (engine_ != nullptr) engine_->stop();
}

}  // namespace zentivo::ui
