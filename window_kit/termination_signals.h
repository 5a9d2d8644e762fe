#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, `kill`, a closed terminal, Ctrl+C) as a Qt signal,
// so a program ends the way its Exit command does instead of dying with unsaved state.
#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace zentivo::ui {

class TerminationSignals : public QObject {
  Q_OBJECT
 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  // Puts the earlier handlers back.
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 signals:
  void received(int signalNumber);

 private:
  void readSignal();

  int sockets_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previousTerm_ {};
  struct sigaction previousHangUp_ {};
  struct sigaction previousInterrupt_ {};
};

}  // namespace zentivo::ui
