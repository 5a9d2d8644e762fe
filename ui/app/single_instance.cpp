/*
 * Derives a per-user socket name from the suite folder and passes one-line requests from a second
 * start to the running one. handOverToRunningInstance writes a request ending in a newline, and
 * InstanceListener reads whole lines and emits openRequested only for the open request.
 */
#include "ui/app/single_instance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include "settings/suite_directory.h"

namespace zentivo::ui {
namespace {
constexpr int kConnectTimeoutMs = 500;
constexpr int kWriteTimeoutMs = 1000;
}  // namespace

QString instanceSocketName() {
  const QByteArray folder = QByteArray::fromStdString(settings::suiteDirectory().lexically_normal().string());
  // The SHA-1 of the normalized folder path, cut to 16 hex digits, keeps the name short and free
  // of path characters.
  const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16);
  return QStringLiteral("zentivo-") + QString::fromLatin1(hash);
}

bool handOverToRunningInstance(const QString& socketName, const QByteArray& request) {
  QLocalSocket socket;
  socket.connectToServer(socketName);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  socket.write(request + '\n');
  socket.waitForBytesWritten(kWriteTimeoutMs);
  socket.disconnectFromServer();
  // A successful connection counts as a handover even if the write timed out.
  return true;
}

InstanceListener::InstanceListener(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
  // Only the owning user may connect to the socket.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &InstanceListener::acceptConnection);
}

bool InstanceListener::listen(const QString& socketName) {
  if (server_->listen(socketName)) return true;
  // Nobody answered on this name (the caller checked), so the socket file is stale.
  QLocalServer::removeServer(socketName);
  return server_->listen(socketName);
}

void InstanceListener::acceptConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequests(socket); });
    readRequests(socket);  // the request may have arrived with the connection
  }
}

void InstanceListener::readRequests(QLocalSocket* socket) {
  while (socket->canReadLine()) {
    // Other lines, such as the quiet request, are read and dropped without a signal.
    if (socket->readLine().trimmed() == kOpenRequest) emit openRequested();
  }
}

}  // namespace zentivo::ui
