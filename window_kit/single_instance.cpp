#include "window_kit/single_instance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include "settings/suite_directory.h"

namespace zentivo::ui {
namespace {
constexpr int kConnectTimeoutMs = 500;
constexpr int kWriteTimeoutMs = 1000;
// A running window answers at once; one that is ending, or hung, does not answer.
constexpr int kAnswerTimeoutMs = 1500;
constexpr const char* kAnswer = "ok";
}  // namespace

QString instanceSocketName() {
  const QByteArray folder = QByteArray::fromStdString(settings::suiteDirectory().lexically_normal().string());
  const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16);
  return QStringLiteral("zentivo-") + QString::fromLatin1(hash);
}

bool handOverToRunningInstance(const QString& socketName, const QByteArray& request) {
  QLocalSocket socket;
  socket.connectToServer(socketName);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  socket.write(request + '\n');
  if (!socket.waitForBytesWritten(kWriteTimeoutMs)) return false;
  // Taken over only when the running instance says so: a start must never end on a
  // process that will not bring a window back.
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(kAnswerTimeoutMs)) return false;
  }
  const bool answered = socket.readLine().trimmed() == kAnswer;
  socket.disconnectFromServer();
  return answered;
}

InstanceListener::InstanceListener(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &InstanceListener::acceptConnection);
}

bool InstanceListener::listen(const QString& socketName) {
  if (server_->listen(socketName)) return true;
  // Nobody answered on this name (the caller checked), so the socket file is stale.
  QLocalServer::removeServer(socketName);
  return server_->listen(socketName);
}

void InstanceListener::close() { server_->close(); }

void InstanceListener::acceptConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequests(socket); });
    readRequests(socket);  // the request may have arrived with the connection
  }
}

void InstanceListener::readRequests(QLocalSocket* socket) {
  while (socket->canReadLine()) {
    const QByteArray request = socket->readLine().trimmed();
    socket->write(QByteArray(kAnswer) + '\n');
    socket->flush();
    if (request == kOpenRequest) emit openRequested();
  }
}

}  // namespace zentivo::ui
