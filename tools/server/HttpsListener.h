#pragma once

#include "server/HttpRequestReader.h"

#include <QHash>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QThreadPool>
#include <functional>
#include <list>

class HttpsConnection;

// The limits of the server's connections. A practice's programs make one
// short connection for each request (a connect, a ping a minute, a
// disconnect), each whole in milliseconds on a practice's network; every
// stage of a connection is bounded, so nothing a peer does or fails to do
// holds the server.
struct ServerLimits {
  // Connections the system may queue before the server takes them: well
  // above a practice's programs starting at once.
  int PendingConnections = 1024;
  // Connections open at once; the server lowers it to what the files a
  // process may open allow. At the limit a new connection closes the one
  // open longest that serves no request.
  qsizetype MostConnections = 1000;
  // From the connection to the end of the TLS handshake.
  int HandshakeTimeoutMs = 10000;
  // From a request's first byte to its last, and from a reply to its
  // last byte taken by the peer.
  int RequestTimeoutMs = 10000;
  // A connection without a request.
  int IdleTimeoutMs = 10000;
  // After a refusal that ends the connection, what the peer still sends is
  // read and dropped this long, so that it reads the refusal.
  int LingerMs = 2000;
  HttpLimits Http;
};

// The server's own HTTPS listener: it takes every connection itself, runs
// its TLS handshake, reads its requests within the limits and hands each
// whole request to the handler on a pool of threads, so that requests are
// served at once and a slow one holds no other. Every connection that
// breaks a limit is closed and logged with its peer's address; a peer that
// leaves is not logged.
class HttpsListener : public QTcpServer {
  Q_OBJECT
public:
  // Runs on the pool's threads, several at once; it answers every request
  // (a failure is its own reply).
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  HttpsListener(QSslConfiguration tls, ServerLimits limits, Handler handler, QObject* parent = nullptr);
  ~HttpsListener() override;

  // Starts listening; false (errorString() says why) when it cannot.
  bool Listen(const QHostAddress& address, quint16 port);
  // Runs other work of the server on the pool, beside the requests.
  void RunOnPool(std::function<void()> work);
  const ServerLimits& Limits() const { return mLimits; }

protected:
  void incomingConnection(qintptr descriptor) override;

private:
  friend class HttpsConnection;
  void Dispatch(const HttpsConnection& connection, HttpRequest request);
  void Closed(HttpsConnection* connection);
  // Closes the connection open longest that serves no request; false when
  // every one serves a request.
  bool MakeRoom();
  void AcceptFailed(QAbstractSocket::SocketError error);

  QSslConfiguration mTls;
  ServerLimits mLimits;
  Handler mHandler;
  QThreadPool mPool;
  // Oldest first.
  std::list<HttpsConnection*> mConnections;
  QHash<quint64, HttpsConnection*> mById;
  quint64 mNextId = 1;
};
