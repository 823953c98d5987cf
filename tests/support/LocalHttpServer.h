#pragma once

#include <QByteArray>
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
// last, or holds the connection open without a word (a peer that never
// answers), and records what it was sent.
class LocalHttpServer {
public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  quint16 Port() const { return mPort; }
  // "http://127.0.0.1:<port>/"
  QString BaseUrl() const;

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
};
