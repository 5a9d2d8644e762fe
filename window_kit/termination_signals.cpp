/*
 * Turns SIGTERM, SIGHUP and SIGINT into the received Qt signal through a socket pair: the handler
 * writes the signal number as one byte into one end, and a socket notifier on the other end reads
 * it back inside the event loop. The constructor saves the earlier handlers and the destructor
 * restores them before closing both ends.
 */
#include "window_kit/termination_signals.h"

#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>

namespace zentivo::ui {
namespace {

// The write end for the handler; a handler may only call async-signal-safe functions.
volatile std::sig_atomic_t writeSocket = -1;

void onSignal(int signalNumber) {
  const char byte = static_cast<char>(signalNumber);
  if (writeSocket < 0) return;
  const ssize_t written = ::write(writeSocket, &byte, 1);
  static_cast<void>(written);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  // If the pair cannot be made, no handler is installed, and the destructor does nothing because
  // sockets_[0] stays -1.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets_) != 0) return;
  writeSocket = sockets_[0];
  notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, &previousTerm_);
  sigaction(SIGHUP, &action, &previousHangUp_);
  sigaction(SIGINT, &action, &previousInterrupt_);
}

TerminationSignals::~TerminationSignals() {
  if (sockets_[0] < 0) return;
  sigaction(SIGTERM, &previousTerm_, nullptr);
  sigaction(SIGHUP, &previousHangUp_, nullptr);
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  // Reset before the ends are closed so onSignal, which checks it, skips the write instead of
  // using a closed descriptor.
  writeSocket = -1;
  ::close(sockets_[0]);
  ::close(sockets_[1]);
}

void TerminationSignals::readSignal() {
  char byte = 0;
  if (::read(sockets_[1], &byte, 1) == 1) emit received(static_cast<unsigned char>(byte));
}

}  // namespace zentivo::ui
