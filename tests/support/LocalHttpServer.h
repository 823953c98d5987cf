#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A small HTTP server on 127.0.0.1 for tests of the program's HTTP peers. It
// listens on a free port from construction to destruction, on a thread of
// its own, so a blocking client on the test's thread can reach it. Each
// connection carries one request; the server answers it with the reply set
// last (or the one set for the request's path), or holds the connection open
// without a word (a peer that never answers), and records what it was sent.
//
// With Tls::On it speaks HTTPS with a self-signed certificate made for the
// server, valid for 127.0.0.1, localhost and the names given; a client
// trusts it through CaFile().
class LocalHttpServer {
public:
  enum class Tls { Off, On };

  LocalHttpServer();
  explicit LocalHttpServer(Tls tls, const QStringList& hostNames = {});
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  quint16 Port() const { return mPort; }
  // "http://127.0.0.1:<port>/" ("https://" with TLS)
  QString BaseUrl() const;
  // The certificate in PEM, to be trusted by a client; empty without TLS.
  QString CaFile() const { return mCaFile; }

  // The reply to requests for this path ("/company/x.asp"), before the one
  // set by SetReply.
  void SetReplyFor(const QString& path, int status, const QByteArray& body,
                   const QByteArray& contentType = "text/plain");
  // Requests for this path are read but never answered.
  void SetSilentFor(const QString& path);
  // The body of the last request for this path; empty when none came.
  QByteArray LastBodyFor(const QString& path) const;

  void SetReply(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");
  // From now on requests are read but never answered.
  void SetSilent();

  // The request lines received so far ("GET /path HTTP/1.1").
  QStringList Requests() const;
  // The headers and the body of the last request.
  QByteArray LastHeaders() const;
  QByteArray LastBody() const;

  // A port of 127.0.0.1 on which nothing listens.
  static quint16 ClosedPort();

private:
  struct Reply {
    int Status = 200;
    QByteArray Body;
    QByteArray ContentType = "text/plain";
    bool Silent = false;
  };
  void Run();
  void Serve(int connection);

  int mListener = -1;
  quint16 mPort = 0;
  std::atomic<bool> mStop{false};
  std::thread mThread;
  mutable std::mutex mMutex;
  int mStatus = 200;
  QByteArray mBody;
  QByteArray mContentType = "text/plain";
  bool mSilent = false;
  QStringList mRequests;
  QByteArray mLastHeaders;
  QByteArray mLastBody;
  std::vector<int> mHeld;
  QMap<QString, Reply> mPathReplies;
  QMap<QString, QByteArray> mPathBodies;
  QString mCaFile;
  QByteArray mCertDir;
  void* mSslContext = nullptr;  // SSL_CTX with TLS
  std::vector<struct ssl_st*> mHeldTls;
};
