#include "ui/voice/speech_voice.h"

#include <QMetaObject>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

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

// How long the engine must stay ready after a text before the text counts as ended: a
// text that replaces another passes through "ready" on its way to speaking.
constexpr int kEndSettleMs = 250;
// A text still "speaking" after this long never reaches a sound output (speech-dispatcher
// with no sound server keeps speaking forever): about three times a slow voice's pace.
int speechLimitMs(const QString& text) { return 10000 + 200 * static_cast<int>(text.size()); }
// A text the engine has not begun to speak after this long never will: speech-dispatcher
// with no sound output can hold the engine's call (and its thread) for good.
constexpr int kSpeechStartLimitMs = 10000;
// A set-up that has not answered after this long is taken as failed.
constexpr int kSetUpLimitMs = 30000;
// What the end of the program waits for the speech thread before leaving it behind: long
// enough for an idle engine to close, short enough that no one sees it.
constexpr unsigned long kThreadEndWaitMs = 100;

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

// Owns the QTextToSpeech engine on the speech thread; the voice talks to it only
// through queued calls and signals.
class SpeechWorker : public QObject {
  Q_OBJECT
 public:
  SpeechWorker() {
    endCheck_->setSingleShot(true);
    endCheck_->setInterval(kEndSettleMs);
    connect(endCheck_, &QTimer::timeout, this, [this] {
      if (engine_ != nullptr && engine_->state() != QTextToSpeech::Speaking && saying_) {
        saying_ = false;
        emit textEnded(current_);
      }
    });
  }

  void setUp(int languageId) {
    delete engine_;
    engine_ = nullptr;
    saying_ = false;
    const auto [problem, reason] = createEngine(languageId);
    usable_ = problem == VoiceProblem::None;
    emit setUpFinished(static_cast<int>(problem), reason);
  }

  void say(int serial, const QString& text) {
    current_ = serial;
    if (!usable_) {
      emit refused(serial);
      return;
    }
    saying_ = true;
    endCheck_->stop();
    engine_->say(text);
  }

  void stop() {
    if (engine_ != nullptr) engine_->stop();
    if (saying_) endCheck_->start();
  }

  // The voice gave the text up: the engine cannot speak it.
  void giveUp() {
    usable_ = false;
    stop();
  }

 signals:
  void setUpFinished(int problem, const QString& reason);
  void textStarted(int serial);
  void textEnded(int serial);
  void refused(int serial);
  void failed(const QString& reason);

 private:
  std::pair<VoiceProblem, QString> createEngine(int languageId) {
    const std::optional<QLocale> locale = localeOfLanguageId(languageId);
    if (!locale)
      return {VoiceProblem::NoVoiceForLanguage,
              QStringLiteral("There is no voice for language %1: choose another one in the options.").arg(languageId)};
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty())
      return {VoiceProblem::NoEngine,
              QStringLiteral("No speech engine is installed: install speech-dispatcher, "
                             "speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.")};
    // speech-dispatcher where it is installed, else flite. Not flite after a failed
    // speech-dispatcher: Qt 6.4's flite engine crashes when its sound output fails.
    const bool speechd = engines.contains(QStringLiteral("speechd"));
    engine_ = new QTextToSpeech(speechd ? QStringLiteral("speechd") : engines.first(), this);
    if (engine_->state() == QTextToSpeech::Error)
      return {VoiceProblem::EngineFailed,
              QStringLiteral("The speech engine did not start: is speech-dispatcher installed with a sound output?")};
    bool voiceFound = false;
    for (const QLocale& available : engine_->availableLocales())
      voiceFound = voiceFound || available.language() == locale->language();
    if (!voiceFound)
      return {VoiceProblem::NoVoiceForLanguage,
              QStringLiteral("No voice for %1 is installed: install espeak-ng-data and speech-dispatcher-espeak-ng.")
                  .arg(QLocale::languageToString(locale->language()))};
    engine_->setLocale(*locale);
    connect(engine_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
      if (state == QTextToSpeech::Error) {
        usable_ = false;
        emit failed(QStringLiteral("The speech engine failed: there may be no sound output."));
        if (saying_) {
          saying_ = false;
          emit textEnded(current_);
        }
        return;
      }
      if (state == QTextToSpeech::Speaking) {
        endCheck_->stop();
        if (saying_) emit textStarted(current_);
      } else if (saying_) {
        endCheck_->start();
      }
    });
    return {VoiceProblem::None, QString()};
  }

  QTextToSpeech* engine_ = nullptr;
  QTimer* endCheck_ = new QTimer(this);  // a child, so it moves to the speech thread too
  bool usable_ = false;
  bool saying_ = false;  // a text was handed to the engine and has not ended
  int current_ = 0;      // the serial number of the latest text
};

CSpeechVoice::CSpeechVoice(int languageId, QObject* parent) : Voice(parent), languageId_(languageId) {
  // Watched from here, not from the speech thread: the engine's call can hold that thread.
  speechLimit_.setSingleShot(true);
  connect(&speechLimit_, &QTimer::timeout, this, [this] {
    if (!speaking_) return;
    speechFailed(QStringLiteral("The speech did not end: there is probably no sound output."));
  });
  speechStartLimit_.setSingleShot(true);
  connect(&speechStartLimit_, &QTimer::timeout, this, [this] {
    if (!speaking_) return;
    speechFailed(QStringLiteral("The speech did not start: there is probably no sound output, "
                                "or speech-dispatcher is not answering."));
  });
  setUpLimit_.setSingleShot(true);
  connect(&setUpLimit_, &QTimer::timeout, this, [this] {
    if (problem_ != VoiceProblem::Starting) return;
    setUpFinished(VoiceProblem::EngineFailed,
                  QStringLiteral("The speech engine did not answer: speech-dispatcher may be stuck."));
    if (!speaking_) return;
    speaking_ = false;
    emit finished();
    emit cannotSpeak();
  });
}

CSpeechVoice::~CSpeechVoice() {
  if (thread_ == nullptr) return;
  // The engine goes on the thread it lives on, after a set-up still under way.
  QMetaObject::invokeMethod(worker_, [worker = worker_, thread = thread_] {
    delete worker;
    thread->quit();
  });
  // A set-up under way (listing voices takes seconds) or an engine given up on may hold
  // the thread for long: the program's end does not wait for them at all.
  const bool engineAnswered = problem_ != VoiceProblem::Starting && problem_ != VoiceProblem::EngineFailed;
  if (!engineAnswered || !thread_->wait(kThreadEndWaitMs)) {
    // The thread is left to end with the process, which the program ends without running
    // static destructors.
    thread_->setParent(nullptr);
  }
}

void CSpeechVoice::prepare() {
  if (thread_ != nullptr) return;
  thread_ = new QThread(this);
  thread_->setObjectName(QStringLiteral("speech"));
  worker_ = new SpeechWorker;
  worker_->moveToThread(thread_);
  connect(worker_, &SpeechWorker::setUpFinished, this,
          [this](int problem, const QString& reason) { setUpFinished(static_cast<VoiceProblem>(problem), reason); });
  connect(worker_, &SpeechWorker::textStarted, this, [this](int serial) {
    if (serial == serial_) speechStartLimit_.stop();
  });
  connect(worker_, &SpeechWorker::textEnded, this, &CSpeechVoice::textEnded);
  connect(worker_, &SpeechWorker::refused, this, &CSpeechVoice::refused);
  connect(worker_, &SpeechWorker::failed, this,
          [this](const QString& reason) { setUpFinished(VoiceProblem::EngineFailed, reason); });
  thread_->start();
  setUpEngine();
}

void CSpeechVoice::setLanguage(int languageId) {
  languageId_ = languageId;
  if (thread_ == nullptr) return;  // set up at the first need
  problem_ = VoiceProblem::Starting;
  reason_.clear();
  emit availabilityChanged();
  setUpEngine();
}

void CSpeechVoice::setUpEngine() {
  setUpLimit_.start(kSetUpLimitMs);
  QMetaObject::invokeMethod(worker_, [worker = worker_, id = languageId_] { worker->setUp(id); });
}

void CSpeechVoice::say(const QString& text) {
  prepare();
  if (problem_ != VoiceProblem::None && problem_ != VoiceProblem::Starting) {
    emit cannotSpeak();
    return;
  }
  speaking_ = true;
  // A set-up still under way counts in the limits: the user waits through it too.
  speechStartLimit_.start(kSpeechStartLimitMs);
  speechLimit_.start(speechLimitMs(text));
  // Queued behind a set-up still under way.
  QMetaObject::invokeMethod(worker_, [worker = worker_, serial = ++serial_, text] { worker->say(serial, text); });
}

void CSpeechVoice::stop() {
  if (thread_ == nullptr) return;
  QMetaObject::invokeMethod(worker_, [worker = worker_] { worker->stop(); });
  if (!speaking_) return;
  endLimits();
  speaking_ = false;
  emit finished();
}

void CSpeechVoice::endLimits() {
  speechStartLimit_.stop();
  speechLimit_.stop();
}

void CSpeechVoice::speechFailed(const QString& reason) {
  endLimits();
  QMetaObject::invokeMethod(worker_, [worker = worker_] { worker->giveUp(); });
  speaking_ = false;
  problem_ = VoiceProblem::EngineFailed;
  reason_ = reason;
  emit availabilityChanged();
  emit finished();
}

void CSpeechVoice::setUpFinished(VoiceProblem problem, const QString& reason) {
  setUpLimit_.stop();
  problem_ = problem;
  reason_ = reason;
  emit availabilityChanged();
}

void CSpeechVoice::textEnded(int serial) {
  // The end of a text replaced or stopped since does not end the current one.
  if (!speaking_ || serial != serial_) return;
  endLimits();
  speaking_ = false;
  emit finished();
}

void CSpeechVoice::refused(int serial) {
  textEnded(serial);
  emit cannotSpeak();
}

}  // namespace zentivo::ui

#include "speech_voice.moc"
