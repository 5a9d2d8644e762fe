#include "window_kit/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QSocketNotifier>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "settings/suite_directory.h"

// A plain Unix socket and a socket notifier: the start of the window does not load the
// network library (and its Kerberos) for a local hand-over.
namespace zentivo::ui {
namespace {
constexpr int kConnectTimeoutMs = 500;
constexpr int kWriteTimeoutMs = 1000;
// A running window answers at once; one that is ending, or hung, does not answer.
constexpr int kAnswerTimeoutMs = 1500;
constexpr const char* kAnswer = "ok";

using Clock = std::chrono::steady_clock;

// The socket file in the temporary folder, where the name has always been.
std::optional<sockaddr_un> socketAddress(const QString& socketName) {
  const QByteArray path = QDir(QDir::tempPath()).absoluteFilePath(socketName).toLocal8Bit();
  sockaddr_un address{};
  if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return std::nullopt;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return address;
}

// Waits until `fd` is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd ready{fd, events, 0};
    const int result = poll(&ready, 1, static_cast<int>(left));
    if (result > 0) return (ready.revents & events) != 0;
    if (result == 0 || errno != EINTR) return false;
  }
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Writes all of `bytes` to a non-blocking socket; false on an error or when it stays full.
bool writeAll(int fd, const QByteArray& bytes, Clock::time_point deadline) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written), MSG_NOSIGNAL);
    if (n > 0) {
      written += n;
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!waitFor(fd, POLLOUT, deadline)) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

QString instanceSocketName() {
  const QByteArray folder = QByteArray::fromStdString(settings::suiteDirectory().lexically_normal().string());
  const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16);
  return QStringLiteral("zentivo-") + QString::fromLatin1(hash);
}

bool handOverToRunningInstance(const QString& socketName, const QByteArray& request) {
  const auto address = socketAddress(socketName);
  if (!address) return false;
  const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (socket.get() < 0) return false;
  const auto connectDeadline = Clock::now() + std::chrono::milliseconds(kConnectTimeoutMs);
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
    // A listener whose queue is full takes the connection when it catches up.
    if (errno != EAGAIN && errno != EINPROGRESS) return false;
    if (!waitFor(socket.get(), POLLOUT, connectDeadline)) return false;
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return false;
  }
  if (!writeAll(socket.get(), request + '\n', Clock::now() + std::chrono::milliseconds(kWriteTimeoutMs))) return false;
  // Taken over only when the running instance says so: a start must never end on a
  // process that will not bring a window back.
  QByteArray answer;
  const auto answerDeadline = Clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
  while (!answer.contains('\n')) {
    char buffer[64];
    const ssize_t n = ::recv(socket.get(), buffer, sizeof buffer, 0);
    if (n > 0) {
      answer.append(buffer, n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!waitFor(socket.get(), POLLIN, answerDeadline)) return false;
    } else {
      return false;  // closed without an answer
    }
  }
  return answer.left(answer.indexOf('\n')).trimmed() == kAnswer;
}

InstanceListener::InstanceListener(QObject* parent) : QObject(parent) {}

InstanceListener::~InstanceListener() { close(); }

bool InstanceListener::listen(const QString& socketName) {
  close();
  const auto address = socketAddress(socketName);
  if (!address) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto bindTo = [&] { return ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0; };
  // Nobody answered on this name (the caller checked), so a socket file there is stale.
  if (!bindTo() && !(errno == EADDRINUSE && ::unlink(address->sun_path) == 0 && bindTo())) {
    ::close(fd);
    return false;
  }
  // Only this user may hand over.
  ::chmod(address->sun_path, S_IRWXU);
  if (::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    ::unlink(address->sun_path);
    return false;
  }
  serverFd_ = fd;
  path_ = QByteArray(address->sun_path);
  server_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(server_, &QSocketNotifier::activated, this, &InstanceListener::acceptConnection);
  return true;
}

void InstanceListener::close() {
  if (serverFd_ < 0) return;
  delete server_;
  server_ = nullptr;
  ::close(serverFd_);
  serverFd_ = -1;
  ::unlink(path_.constData());
}

void InstanceListener::acceptConnection() {
  for (;;) {
    const int fd = ::accept4(serverFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    auto pending = std::make_shared<QByteArray>();
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier, fd, pending] {
      if (!readRequests(fd, *pending)) {
        notifier->setEnabled(false);
        notifier->deleteLater();
        ::close(fd);
      }
    });
  }
}

bool InstanceListener::readRequests(int fd, QByteArray& pending) {
  char buffer[256];
  for (;;) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n == 0) return false;  // the other start is done
    if (n < 0) return errno == EAGAIN || errno == EINTR;
    pending.append(buffer, n);
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
      const QByteArray request = pending.left(end).trimmed();
      pending.remove(0, end + 1);
      const QByteArray answer = QByteArray(kAnswer) + '\n';
      if (::send(fd, answer.constData(), static_cast<std::size_t>(answer.size()), MSG_NOSIGNAL) < 0) return false;
      if (request == kOpenRequest) emit openRequested();
    }
  }
}

}  // namespace zentivo::ui
