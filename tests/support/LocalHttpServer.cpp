#include "support/LocalHttpServer.h"

#include "framework/Crypto.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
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

// A self-signed certificate and its key for the names, loaded into a new
// server context; the certificate's PEM goes to pemPath.
SSL_CTX* MakeServerContext(const QStringList& hostNames, const QString& pemPath) {
  const Crypto::Certificate made = Crypto::MakeSelfSignedCertificate(
      QStringList{QStringLiteral("localhost"), QStringLiteral("127.0.0.1")} + hostNames);
  QFile pem(pemPath);
  if (!pem.open(QIODevice::WriteOnly) || pem.write(made.CertificatePem) != made.CertificatePem.size()) {
    throw std::runtime_error("certificate file failed");
  }
  pem.close();

  BIO* certBio = BIO_new_mem_buf(made.CertificatePem.constData(), int(made.CertificatePem.size()));
  X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
  BIO_free(certBio);
  BIO* keyBio = BIO_new_mem_buf(made.PrivateKeyPem.constData(), int(made.PrivateKeyPem.size()));
  EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
  BIO_free(keyBio);
  if (cert == nullptr || key == nullptr) throw std::runtime_error("certificate reading failed");
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(context, cert);
  SSL_CTX_use_PrivateKey(context, key);
  X509_free(cert);
  EVP_PKEY_free(key);
  return context;
}

QString PathOf(const QByteArray& head) {
  // "POST /path?query HTTP/1.1"
  const QList<QByteArray> words = head.left(head.indexOf('\r')).split(' ');
  return words.size() < 2 ? QString() : QUrl(QString::fromLatin1(words[1])).path();
}

}  // namespace

LocalHttpServer::LocalHttpServer() : LocalHttpServer(Tls::Off) {}

LocalHttpServer::LocalHttpServer(Tls tls, const QStringList& hostNames) {
  if (tls == Tls::On) {
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/alimora-tls-XXXXXX"));
    folder.setAutoRemove(false);
    mCertDir = QFile::encodeName(folder.path());
    mCaFile = folder.filePath(QStringLiteral("server.pem"));
    mSslContext = MakeServerContext(hostNames, mCaFile);
  }
  mListener = BindLoopback(0);
  if (::listen(mListener, 16) != 0) throw std::runtime_error("listen failed");
  mPort = PortOf(mListener);
  mThread = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
  mStop = true;
  mThread.join();
  for (int fd : mHeld) ::close(fd);
  for (SSL* held : mHeldTls) SSL_free(held);
  ::close(mListener);
  if (mSslContext != nullptr) SSL_CTX_free(static_cast<SSL_CTX*>(mSslContext));
  if (!mCertDir.isEmpty()) QDir(QFile::decodeName(mCertDir)).removeRecursively();
}

QString LocalHttpServer::BaseUrl() const {
  return QStringLiteral("%1://127.0.0.1:%2/").arg(mSslContext != nullptr ? u"https" : u"http").arg(mPort);
}

void LocalHttpServer::SetReplyFor(const QString& path, int status, const QByteArray& body,
                                  const QByteArray& contentType) {
  std::lock_guard lock(mMutex);
  mPathReplies[path] = Reply{status, body, contentType, false};
}

void LocalHttpServer::SetSilentFor(const QString& path) {
  std::lock_guard lock(mMutex);
  mPathReplies[path].Silent = true;
}

QByteArray LocalHttpServer::LastBodyFor(const QString& path) const {
  std::lock_guard lock(mMutex);
  return mPathBodies.value(path);
}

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
  // A client that hangs up during the handshake (refusing the certificate)
  // makes the TLS layer write to a closed socket: the write fails instead of
  // raising SIGPIPE, which is held back for this thread alone.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  while (!mStop) {
    pollfd waiting{mListener, POLLIN, 0};
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const int connection = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) Serve(connection);
  }
}

void LocalHttpServer::Serve(int connection) {
  SSL* tls = nullptr;
  if (mSslContext != nullptr) {
    // A client that never finishes the handshake must not hold the server.
    timeval limit{5, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    tls = SSL_new(static_cast<SSL_CTX*>(mSslContext));
    SSL_set_fd(tls, connection);
    if (SSL_accept(tls) != 1) {  // e.g. the client refused the certificate
      SSL_free(tls);
      ::close(connection);
      return;
    }
  }
  const auto receive = [&](char* buffer, int size) -> ssize_t {
    if (tls == nullptr) return ::recv(connection, buffer, size_t(size), 0);
    const int got = SSL_read(tls, buffer, size);
    if (got > 0) return got;
    return SSL_get_error(tls, got) == SSL_ERROR_WANT_READ ? -2 : 0;
  };
  const auto sendAll = [&](const QByteArray& reply) {
    qsizetype sent = 0;
    while (sent < reply.size()) {
      const ssize_t n = tls != nullptr
                            ? SSL_write(tls, reply.constData() + sent, int(reply.size() - sent))
                            : ::send(connection, reply.constData() + sent, size_t(reply.size() - sent), MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += n;
    }
  };

  // Read the head, then as much body as Content-Length announces.
  QByteArray data;
  qsizetype headEnd = -1;
  qsizetype wanted = -1;
  while (!mStop) {
    if (headEnd >= 0 && data.size() >= headEnd + 4 + wanted) break;
    if (tls == nullptr || SSL_pending(tls) == 0) {
      pollfd waiting{connection, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
    }
    char buffer[4096];
    const ssize_t got = receive(buffer, sizeof buffer);
    if (got == -2) continue;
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
  const QString path = PathOf(head);
  bool silent = false;
  QByteArray reply;
  {
    std::lock_guard lock(mMutex);
    mRequests.append(QString::fromUtf8(head.left(head.indexOf('\r'))));
    mLastHeaders = head;
    mLastBody = headEnd >= 0 ? data.mid(headEnd + 4) : QByteArray();
    mPathBodies[path] = mLastBody;
    const Reply answer = mPathReplies.value(path, Reply{mStatus, mBody, mContentType, mSilent});
    silent = answer.Silent;
    reply = "HTTP/1.1 " + QByteArray::number(answer.Status) + ' ' + ReasonOf(answer.Status) +
            "\r\nContent-Type: " + answer.ContentType +
            "\r\nContent-Length: " + QByteArray::number(answer.Body.size()) + "\r\nConnection: close\r\n\r\n" +
            answer.Body;
  }
  if (silent) {
    mHeld.push_back(connection);
    if (tls != nullptr) mHeldTls.push_back(tls);
    return;
  }
  sendAll(reply);
  if (tls != nullptr) {
    SSL_shutdown(tls);
    SSL_free(tls);
  }
  ::close(connection);
}
