#pragma once
// The register's error signal: a short sound of its own, played without waiting for it
// to end. Silent where there is no audio output.
#include <memory>

class QSoundEffect;

namespace tolvarin::ui {

class ErrorSignal {
 public:
  ErrorSignal();
  ~ErrorSignal();
  ErrorSignal(const ErrorSignal&) = delete;
  ErrorSignal& operator=(const ErrorSignal&) = delete;

  void play();

 private:
  std::unique_ptr<QSoundEffect> effect_;  // made on the first signal
  bool unavailable_ = false;
};

}  // namespace tolvarin::ui
