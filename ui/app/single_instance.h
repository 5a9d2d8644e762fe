#pragma once
// One zentivo per user: the first start listens on a local socket named after the
// user's suite folder; a later start connects, asks it to come forward, and ends.
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace zentivo::ui {

// The socket name of this user's running zentivo (derived from the suite folder,
// so two users, or two test homes, never meet).
QString instanceSocketName();

// What a second start sends: "open" brings the window forward, "quiet" only asks.
inline constexpr const char* kOpenRequest = "open";
inline constexpr const char* kQuietRequest = "quiet";

// Connects to a running instance and sends `request`. True when one was running.
bool handOverToRunningInstance(const QString& socketName, const QByteArray& request);

class InstanceListener : public QObject {
  Q_OBJECT
 public:
  explicit InstanceListener(QObject* parent = nullptr);
  // Starts listening; a stale socket left by a crashed run is removed first.
  bool listen(const QString& socketName);

 signals:
  void openRequested();

 private:
  void acceptConnection();
  void readRequests(QLocalSocket* socket);
  QLocalServer* server_;
};

}  // namespace zentivo::ui
