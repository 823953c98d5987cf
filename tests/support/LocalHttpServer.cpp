#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

int BindLoopback(quint16 port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  const int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    throw std::runtime_error("bind failed");
  }
  return fd;
}

quint16 PortOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

const char* ReasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  mListener = BindLoopback(0);
  if (::listen(mListener, 16) != 0) throw std::runtime_error("listen failed");
  mPort = PortOf(mListener);
  mThread = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
  mStop = true;
  mThread.join();
  for (int fd : mHeld) ::close(fd);
  ::close(mListener);
}

QString LocalHttpServer::BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(mPort); }

void LocalHttpServer::SetReply(int status, const QByteArray& body, const QByteArray& contentType) {
  std::lock_guard lock(mMutex);
  mStatus = status;
  mBody = body;
  mContentType = contentType;
  mSilent = false;
}

void LocalHttpServer::SetSilent() {
  std::lock_guard lock(mMutex);
  mSilent = true;
}

QStringList LocalHttpServer::Requests() const {
  std::lock_guard lock(mMutex);
  return mRequests;
}

QByteArray LocalHttpServer::LastHeaders() const {
  std::lock_guard lock(mMutex);
  return mLastHeaders;
}

QByteArray LocalHttpServer::LastBody() const {
  std::lock_guard lock(mMutex);
  return mLastBody;
}

quint16 LocalHttpServer::ClosedPort() {
  const int fd = BindLoopback(0);
  const quint16 port = PortOf(fd);
  ::close(fd);
  return port;
}

void LocalHttpServer::Run() {
  while (!mStop) {
    pollfd waiting{mListener, POLLIN, 0};
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const int connection = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) Serve(connection);
  }
}

void LocalHttpServer::Serve(int connection) {
  // Read the head, then as much body as Content-Length announces.
  QByteArray data;
  qsizetype headEnd = -1;
  qsizetype wanted = -1;
  while (!mStop) {
    if (headEnd >= 0 && data.size() >= headEnd + 4 + wanted) break;
    pollfd waiting{connection, POLLIN, 0};
    if (::poll(&waiting, 1, 20) <= 0) continue;
    char buffer[4096];
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    data.append(buffer, got);
    if (headEnd < 0 && (headEnd = data.indexOf("\r\n\r\n")) >= 0) {
      wanted = 0;
      for (const QByteArray& line : data.left(headEnd).split('\n')) {
        if (line.toLower().startsWith("content-length:")) wanted = line.mid(15).trimmed().toLongLong();
      }
    }
  }
  const QByteArray head = headEnd >= 0 ? data.left(headEnd) : data;
  bool silent = false;
  QByteArray reply;
  {
    std::lock_guard lock(mMutex);
    mRequests.append(QString::fromUtf8(head.left(head.indexOf('\r'))));
    mLastHeaders = head;
    mLastBody = headEnd >= 0 ? data.mid(headEnd + 4) : QByteArray();
    silent = mSilent;
    reply = "HTTP/1.1 " + QByteArray::number(mStatus) + ' ' + ReasonOf(mStatus) + "\r\nContent-Type: " + mContentType +
            "\r\nContent-Length: " + QByteArray::number(mBody.size()) + "\r\nConnection: close\r\n\r\n" + mBody;
  }
  if (silent) {
    mHeld.push_back(connection);
    return;
  }
  qsizetype sent = 0;
  while (sent < reply.size()) {
    const ssize_t n = ::send(connection, reply.constData() + sent, size_t(reply.size() - sent), MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += n;
  }
  ::close(connection);
}
