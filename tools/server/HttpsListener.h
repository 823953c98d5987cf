#pragma once

#include "server/HttpRequestReader.h"
#include "server/ServerLog.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <QThreadPool>
#include <functional>
#include <list>

class HttpsConnection;
struct PeerName;
class QSocketNotifier;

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
  // process may open allow. At the limit a new connection makes room (see
  // HttpsListener).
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

// The server's own HTTPS listener: it takes every connection itself (with
// the peer's address as the system gives it then), runs its TLS handshake,
// reads its requests within the limits and hands each whole request to the
// handler on a pool of threads, so that requests are served at once and a
// slow one holds no other. Every connection that breaks a limit is closed
// and logged with its peer's address (PeerLog bounds the lines of a
// flood); a peer that leaves is not logged.
//
// At its most connections a new one makes room: of the connections that
// serve no request, one is closed from the address that holds the most of
// them, its oldest that has sent nothing, else its oldest. A practice's
// programs come from many addresses, each with a connection or two, a
// flood from few: the flood makes room for the programs, never they for
// it, and a program's connection, which speaks at once, outlives the
// silent ones of a flood from its own address. A program whose connection
// is closed all the same tries again (clsEnterpriseClient).
class HttpsListener : public QObject {
  Q_OBJECT
public:
  // Runs on the pool's threads, several at once; it answers every request
  // (a failure is its own reply).
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  HttpsListener(QSslConfiguration tls, ServerLimits limits, Handler handler, QObject* parent = nullptr);
  ~HttpsListener() override;

  // Starts listening; false (ErrorString says why) when it cannot.
  bool Listen(const QHostAddress& address, quint16 port);
  quint16 Port() const { return mPort; }
  QString ErrorString() const { return mError; }
  // Runs other work of the server on the pool, beside the requests.
  void RunOnPool(std::function<void()> work);
  const ServerLimits& Limits() const { return mLimits; }
  const QSslConfiguration& Tls() const { return mTls; }
  PeerLog& Log() { return mLog; }

private:
  friend class HttpsConnection;
  void Accept();
  // Holds the connection just taken, making room for it first.
  void Take(int descriptor, const PeerName& peer);
  // Closes a connection that serves no request (see above); false when
  // every one serves a request.
  bool MakeRoom();
  void AcceptFailed(int error);
  void Dispatch(const HttpsConnection& connection, HttpRequest request);
  // The connection changed whether it serves or is silent.
  void Counted(const HttpsConnection& connection, bool wasServing, bool wasSilent);
  void Closed(HttpsConnection* connection);

  // An address's connections, oldest first, and how many of them serve a
  // request and how many have sent nothing.
  struct Connections {
    std::list<HttpsConnection*> Open;
    qsizetype Serving = 0;
    qsizetype Silent = 0;
  };

  QSslConfiguration mTls;
  ServerLimits mLimits;
  Handler mHandler;
  QThreadPool mPool;
  PeerLog mLog;
  int mListening = -1;
  quint16 mPort = 0;
  QString mError;
  QSocketNotifier* mIncoming = nullptr;
  QHash<QHostAddress, Connections> mByAddress;
  QHash<quint64, HttpsConnection*> mById;
  quint64 mNextId = 1;
};
