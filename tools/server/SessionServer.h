#pragma once

#include "framework/SQLiteDatabase.h"
#include "server/HttpRequestReader.h"
#include "server/ServerSettings.h"

#include <QDateTime>
#include <mutex>

// The server's answers to the programs: a session for a connect request
// (v1/connect), its keep-alive (v1/ping) and its end (v1/disconnect), kept
// in the session table of the server's own SQLite file. Requests are
// answered on several threads at once: signatures and ciphers run beside
// each other, the session store is one connection that one request at a
// time uses, so a connect's check of its nonce, its count of the open
// sessions and its new session are one step that no other request splits.
class SessionServer {
public:
  // Opens (or makes) the session database; raises when it cannot.
  explicit SessionServer(ServerSettings settings);

  // The answer to a request; a path or method the programs do not use is
  // 404, a failure 500 with the reason noted for the log. A ping without a
  // session identifier, which no program sends, is a supervisor's probe: it
  // asks the session store as any ping does and is answered 401 without a
  // line in the log.
  HttpReply Handle(const HttpRequest& request);
  // Closes the sessions whose pings stopped, deletes those a year old and
  // forgets the nonces older than the requests the server still takes.
  void Tidy();

  // How far a connect request's time may be from the server's clock.
  static constexpr qint64 kRequestWindowSecs = 300;

private:
  HttpReply Connect(const HttpRequest& request);
  HttpReply Ping(const HttpRequest& request);
  HttpReply Disconnect(const HttpRequest& request);
  // Records the nonce of a connect request; false when it was seen before.
  bool NewNonce(const QString& nonce, const QDateTime& now);

  ServerSettings mSettings;
  std::mutex mStoreLock;
  SQLiteDatabase mSessions;
};
