#include "server/SessionServer.h"

#include "core/RuntimeException.h"
#include "enterprise/clsClientSession.h"
#include "server/ServerLog.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Lock = std::lock_guard<std::mutex>;

QString SessionIdOf(const HttpRequest& request) {
  return request.Query.queryItemValue(QStringLiteral("session-id"), QUrl::FullyDecoded);
}

}  // namespace

SessionServer::SessionServer(ServerSettings settings) : mSettings(std::move(settings)) {
  mSessions.SetDatabaseFile(FolderItem(mSettings.SessionDatabase));
  if (!mSessions.CreateDatabaseFile()) {
    throw RuntimeException(-1, QStringLiteral("The session database cannot be opened: ") + mSessions.ErrorMessage());
  }
  // A commit appends to the write-ahead log without waiting for the disk:
  // a crash of the server loses nothing, a power cut at most the last
  // pings, and a practice starting at once is not served at the pace of
  // the disk.
  mSessions.SQLExecute(QStringLiteral("PRAGMA journal_mode = WAL"));
  mSessions.SQLExecute(QStringLiteral("PRAGMA synchronous = NORMAL"));
  clsClientSession::CreateTable(mSessions);
  mSessions.SQLExecute(QStringLiteral("create table if not exists ConnectNonce (Nonce text primary key, Seen text)"));
  mSessions.Commit();
  if (mSessions.Error()) {
    throw RuntimeException(-1, QStringLiteral("The session database cannot be set up: ") + mSessions.ErrorMessage());
  }
}

HttpReply SessionServer::Handle(const HttpRequest& request) {
  try {
    if (request.Path == u"/api/v1/connect" && request.Method == "POST") return Connect(request);
    if (request.Path == u"/api/v1/ping" && request.Method == "GET") return Ping(request);
    if (request.Path == u"/api/v1/disconnect" && request.Method == "GET") return Disconnect(request);
    return HttpReply::Refused(404, QStringLiteral("no such request"));
  } catch (const RuntimeException& failure) {
    return HttpReply::Refused(500, failure.Message);
  }
}

HttpReply SessionServer::Connect(const HttpRequest& request) {
  clsClientSession asked;
  try {
    asked.NetworkDecode(mSettings.MessageKey, mSettings.ClientPublicKey, QString::fromUtf8(request.Body));
  } catch (const RuntimeException& failure) {
    return HttpReply::Refused(401,
                              QStringLiteral("the request is not one of the programs' (") + failure.Message + u')');
  }
  if (asked.ReceivedNonce().isEmpty()) return HttpReply::Refused(401, QStringLiteral("the request has no nonce"));
  if (!asked.Connected) return HttpReply::Refused(401, QStringLiteral("the request has no time"));
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Positive when the program's clock is ahead of the server's.
  const qint64 difference = now.secsTo(*asked.Connected);
  if (qAbs(difference) > kRequestWindowSecs) {
    // The program names the difference, so that its user sets the clock.
    HttpReply reply = HttpReply::Refused(
        401, QStringLiteral("the request's time differs from the server's clock by %1 s (at most %2 s are taken): "
                            "the program's clock is off")
                 .arg(difference)
                 .arg(kRequestWindowSecs));
    reply.ContentType = "application/json";
    reply.Body = QJsonDocument(QJsonObject{{QStringLiteral("ClockDifferenceSeconds"), difference}})
                     .toJson(QJsonDocument::Compact);
    return reply;
  }

  clsClientSession session;
  {
    const Lock lock(mStoreLock);
    if (!NewNonce(asked.ReceivedNonce(), now)) {
      return HttpReply::Refused(401, QStringLiteral("the request was answered before: a replay"));
    }
    clsClientSession::CloseOldSessions(&mSessions);
    if (mSettings.MaxClients > 0) {
      clsClientSession::List open;
      clsClientSession::LoadOpenSessions(&mSessions, open);
      if (qint64(open.size()) >= mSettings.MaxClients) {
        return HttpReply::Refused(
            429, QStringLiteral("the server already serves its most clients (%1)").arg(mSettings.MaxClients));
      }
    }
    session.SetDataSource(&mSessions);
    session.ClientId = asked.ClientId;
    session.MacAddress = asked.MacAddress;
    session.MachineAddress = asked.MachineAddress;
    session.MachineUsername = asked.MachineUsername;
    session.PlatformId = asked.PlatformId;
    session.RemoteAddress = request.PeerAddress;
    session.RemotePort = request.PeerPort;
    session.Connected = now;
    session.LastPing = now;
    session.dbStore();
    session.SetDataSource(nullptr);
  }

  // The path and key go in the reply only, never in the session table.
  session.PlatformPath = mSettings.DatabasePath;
  session.ClientDatabasePassword = mSettings.DatabaseKey;
  HttpReply reply;
  reply.ContentType = "text";
  reply.Body = session.NetworkEncode(mSettings.MessageKey, mSettings.ServerPrivateKey, asked.ReceivedNonce()).toUtf8();
  return reply;
}

HttpReply SessionServer::Ping(const HttpRequest& request) {
  const QString id = SessionIdOf(request);
  const Lock lock(mStoreLock);
  // Also without an identifier: the probe shows that the store answers.
  std::unique_ptr<clsClientSession> session = clsClientSession::FindBySessionId(mSessions, id);
  if (id.isEmpty()) return HttpReply::Refused(401, {});
  if (!session) return HttpReply::Refused(401, QStringLiteral("no session has this identifier"));
  if (session->Disconnected) return HttpReply::Refused(401, QStringLiteral("the session has ended"));
  session->SetDataSource(&mSessions);
  session->LastPing = QDateTime::currentDateTimeUtc();
  session->dbStore();
  return {};
}

HttpReply SessionServer::Disconnect(const HttpRequest& request) {
  const QString id = SessionIdOf(request);
  const Lock lock(mStoreLock);
  std::unique_ptr<clsClientSession> session = id.isEmpty() ? nullptr : clsClientSession::FindBySessionId(mSessions, id);
  if (!session) return HttpReply::Refused(404, QStringLiteral("no session has this identifier"));
  if (!session->Disconnected) {
    session->SetDataSource(&mSessions);
    session->Disconnected = QDateTime::currentDateTimeUtc();
    session->dbStore();
  }
  return {};
}

void SessionServer::Tidy() {
  const Lock lock(mStoreLock);
  clsClientSession::CloseOldSessions(&mSessions);
  clsClientSession::DeleteOldSessions(&mSessions);
  mSessions.Prepare(QStringLiteral("delete from ConnectNonce where Seen < ?"))
      ->SQLExecuteWith(clsClientSession::DateText(QDateTime::currentDateTimeUtc().addSecs(-2 * kRequestWindowSecs)));
  if (!mSessions.Error()) mSessions.Commit();
  if (mSessions.Error()) throw RuntimeException(-1, mSessions.ErrorMessage());
}

// A connect request is answered once: its nonce must be new. The window of
// its time bounds the nonces kept.
bool SessionServer::NewNonce(const QString& nonce, const QDateTime& now) {
  const RecordSetRef seen =
      mSessions.Prepare(QStringLiteral("select 1 from ConnectNonce where Nonce = ?"))->SQLSelectWith(nonce);
  if (!seen || mSessions.Error()) throw RuntimeException(-1, mSessions.ErrorMessage());
  if (!seen->Eof()) return false;
  mSessions.Prepare(QStringLiteral("insert into ConnectNonce (Nonce, Seen) values (?, ?)"))
      ->SQLExecuteWith(nonce, clsClientSession::DateText(now));
  mSessions.Commit();
  if (mSessions.Error()) throw RuntimeException(-1, mSessions.ErrorMessage());
  return true;
}
