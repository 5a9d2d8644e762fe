#pragma once
// One zentivo per user: the first start listens on a local socket named after the
// user's suite folder; a later start connects, asks it to come forward, and ends once
// the first has answered.
#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace zentivo::ui {

// The socket name of this user's running zentivo (derived from the suite folder,
// so two users, or two test homes, never meet).
QString instanceSocketName();

// What a second start sends: "open" brings the window forward, "quiet" only asks.
inline constexpr const char* kOpenRequest = "open";
inline constexpr const char* kQuietRequest = "quiet";

// Connects to a running instance, sends `request` and waits for its answer. True when it
// answered; false when none runs, or one is ending or hung (the caller then starts its own).
bool handOverToRunningInstance(const QString& socketName, const QByteArray& request);

class InstanceListener : public QObject {
  Q_OBJECT
 public:
  explicit InstanceListener(QObject* parent = nullptr);
  ~InstanceListener() override;
  InstanceListener(const InstanceListener&) = delete;
  InstanceListener& operator=(const InstanceListener&) = delete;
  // Starts listening; a stale socket left by a crashed run is removed first.
  bool listen(const QString& socketName);
  // Stops taking hand-overs (the program is ending): later starts open their own window.
  void close();

 signals:
  void openRequested();

 private:
  void acceptConnection();
  // Answers each whole request line read from a hand-over; false once it closed.
  bool readRequests(int fd, QByteArray& pending);
  int serverFd_ = -1;
  QByteArray path_;  // the socket file, removed when listening stops
  QSocketNotifier* server_ = nullptr;
};

}  // namespace zentivo::ui
