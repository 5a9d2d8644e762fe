#pragma once
// A private sound server whose only output is a null sink, so the speech engine can
// really speak on a machine without sound hardware. It and the speech-dispatcher that
// the engine starts live in a runtime folder of their own, removed at the end.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

namespace zentivo::ui::voice_testing {

class NullAudioServer {
 public:
  NullAudioServer() : hadRuntime_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), previousRuntime_(qgetenv("XDG_RUNTIME_DIR")) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
      problem_ = QStringLiteral("pulseaudio is not installed (scripts/setup installs it)");
      return;
    }
    QDir(runtime_.path()).mkdir(QStringLiteral("pulse"));
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    server_.setProgram(program);
    server_.setArguments({QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--use-pid-file=no"),
                          QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--load=module-native-protocol-unix"),
                          QStringLiteral("--load=module-null-sink")});
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start();
    const QString socket = runtime_.filePath(QStringLiteral("pulse/native"));
    for (int waited = 0; waited < 15000 && !QFile::exists(socket); waited += 50) QThread::msleep(50);
    if (!QFile::exists(socket)) problem_ = QStringLiteral("the null sound server did not start");
  }

  ~NullAudioServer() {
    // The speech-dispatcher the engine started ends with its runtime folder.
    QFile pidFile(runtime_.filePath(QStringLiteral("speech-dispatcher/pid/speech-dispatcher.pid")));
    if (pidFile.open(QIODevice::ReadOnly)) {
      const qint64 pid = pidFile.readAll().trimmed().toLongLong();
      if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
    }
    if (server_.state() != QProcess::NotRunning) {
      server_.terminate();
      server_.waitForFinished(5000);
    }
    if (hadRuntime_)
      qputenv("XDG_RUNTIME_DIR", previousRuntime_);
    else
      qunsetenv("XDG_RUNTIME_DIR");
  }

  NullAudioServer(const NullAudioServer&) = delete;
  NullAudioServer& operator=(const NullAudioServer&) = delete;

  // One server for the whole test program: the speech engine keeps its connection to
  // the speech-dispatcher it started for the rest of the process.
  static NullAudioServer& shared() {
    static NullAudioServer server;
    return server;
  }

  // Why there is no server, or empty.
  QString problem() const { return problem_; }

 private:
  bool hadRuntime_;
  QByteArray previousRuntime_;
  QTemporaryDir runtime_;
  QProcess server_;
  QString problem_;
};

}  // namespace zentivo::ui::voice_testing
