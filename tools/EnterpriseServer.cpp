// alimora-enterprise-server: hands the programs of a practice their shared,
// encrypted database. Each program asks for a session (v1/connect), pings
// every minute (v1/ping) and says goodbye (v1/disconnect); the sessions are
// kept in a table of the server's own SQLite file. Only HTTPS is served.
//
//   alimora-enterprise-server --settings FILE
//   alimora-enterprise-server --settings FILE --encrypt-database
//   alimora-enterprise-server --make-installation FOLDER [HOST]
//
// The last form writes a new installation into FOLDER: fresh keys, a
// self-signed certificate for HOST (default 127.0.0.1), the server's
// settings (server.ini) and the programs' settings (enterprise.ini), both of
// mode 0600. Fill in DatabasePath and copy enterprise.ini and the
// certificate to each consultant's machine.
//
// --encrypt-database encrypts the plain database that DatabasePath names
// with DatabaseKey, after a copy of the plain file beside it
// ("<name> Plain Backup <date and time>.rsd", mode 0600, a name no earlier
// copy has), and ends. A database already under DatabaseKey is left as it
// is; one under another key, a damaged one or no database is refused, and so
// is one that a program reads or writes meanwhile (before any copy is made).
//
// FILE is an INI file, readable only by its owner (mode 0600):
//
//   [Server]
//   Address=0.0.0.0            ; where to listen (default 127.0.0.1)
//   Port=8082                  ; 0 picks a free port
//   Certificate=/path/cert.pem ; the TLS certificate the programs trust
//   CertificateKey=/path/key.pem (mode 0600)
//   MessageKey=<32 characters>, as the programs' MessageKey
//   ServerPrivateKey=<hex PKCS#8 DER>: signs the replies
//   ClientPublicKey=<hex SubjectPublicKeyInfo DER>: checks the requests
//   DatabasePath=/shared/practice.rsd ; handed to the programs
//   DatabaseKey=<the shared database's key> ; handed to the programs
//   SessionDatabase=/var/lib/alimora/sessions.sqlite
//   MaxClients=0               ; 0 for no limit
//
// Once listening it prints "Listening on port N" on its standard output.

#include "core/RuntimeException.h"
#include "core/UUID.h"
#include "enterprise/EnterpriseSettings.h"
#include "enterprise/clsClientSession.h"
#include "framework/Crypto.h"
#include "framework/SQLiteDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSettings>
#include <QSslCertificate>
#include <QSslKey>
#include <QTimer>
#include <cstdio>

namespace {

struct ServerSettings {
  QString Address;
  quint16 Port = 8082;
  QString Certificate;
  QString CertificateKey;
  QByteArray MessageKey;
  QString ServerPrivateKey;
  QString ClientPublicKey;
  QString DatabasePath;
  QString DatabaseKey;
  QString SessionDatabase;
  qint64 MaxClients = 0;
};

ServerSettings LoadSettings(const QString& path) {
  if (!QFile::exists(path)) throw RuntimeException(-1, QStringLiteral("No settings file \"%1\".").arg(path));
  RequireOwnerOnly(path);
  QSettings file(path, QSettings::IniFormat);
  file.beginGroup(QStringLiteral("Server"));
  ServerSettings settings;
  settings.Address = file.value(QStringLiteral("Address"), QStringLiteral("127.0.0.1")).toString();
  settings.Port = quint16(file.value(QStringLiteral("Port"), 8082).toUInt());
  settings.Certificate = file.value(QStringLiteral("Certificate")).toString();
  settings.CertificateKey = file.value(QStringLiteral("CertificateKey")).toString();
  settings.MessageKey = file.value(QStringLiteral("MessageKey")).toString().toUtf8();
  settings.ServerPrivateKey = file.value(QStringLiteral("ServerPrivateKey")).toString().trimmed();
  settings.ClientPublicKey = file.value(QStringLiteral("ClientPublicKey")).toString().trimmed();
  settings.DatabasePath = file.value(QStringLiteral("DatabasePath")).toString();
  settings.DatabaseKey = file.value(QStringLiteral("DatabaseKey")).toString();
  settings.SessionDatabase = file.value(QStringLiteral("SessionDatabase")).toString();
  settings.MaxClients = file.value(QStringLiteral("MaxClients"), 0).toLongLong();
  if (settings.MessageKey.size() != 32 || settings.ServerPrivateKey.isEmpty() || settings.ClientPublicKey.isEmpty() ||
      settings.Certificate.isEmpty() || settings.CertificateKey.isEmpty() || settings.SessionDatabase.isEmpty()) {
    throw RuntimeException(-1, QStringLiteral("The settings file \"%1\" is incomplete.").arg(path));
  }
  RequireOwnerOnly(settings.CertificateKey);
  return settings;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw RuntimeException(-1, QStringLiteral("Cannot read \"%1\".").arg(path));
  return file.readAll();
}

using Status = QHttpServerResponder::StatusCode;

QHttpServerResponse Plain(Status status) { return QHttpServerResponse(QByteArray("text/plain"), QByteArray(), status); }

class SessionServer {
public:
  explicit SessionServer(ServerSettings settings) : mSettings(std::move(settings)) {
    mSessions.SetDatabaseFile(FolderItem(mSettings.SessionDatabase));
    if (!mSessions.CreateDatabaseFile()) {
      throw RuntimeException(-1, QStringLiteral("The session database cannot be opened: ") + mSessions.ErrorMessage());
    }
    clsClientSession::CreateTable(mSessions);
    mSessions.SQLExecute(QStringLiteral("create table if not exists ConnectNonce (Nonce text primary key, Seen text)"));
    mSessions.Commit();
    if (mSessions.Error()) {
      throw RuntimeException(-1, QStringLiteral("The session database cannot be set up: ") + mSessions.ErrorMessage());
    }
  }

  QHttpServerResponse Connect(const QHttpServerRequest& request) {
    clsClientSession asked;
    try {
      asked.NetworkDecode(mSettings.MessageKey, mSettings.ClientPublicKey, QString::fromUtf8(request.body()));
    } catch (const RuntimeException&) {
      return Plain(Status::Unauthorized);
    }
    if (asked.ReceivedNonce().isEmpty() || !FreshRequest(asked)) return Plain(Status::Unauthorized);
    clsClientSession::CloseOldSessions(&mSessions);
    if (mSettings.MaxClients > 0) {
      clsClientSession::List open;
      clsClientSession::LoadOpenSessions(&mSessions, open);
      if (qint64(open.size()) >= mSettings.MaxClients) return Plain(Status::TooManyRequests);
    }

    clsClientSession session;
    session.SetDataSource(&mSessions);
    session.ClientId = asked.ClientId;
    session.MacAddress = asked.MacAddress;
    session.MachineAddress = asked.MachineAddress;
    session.MachineUsername = asked.MachineUsername;
    session.PlatformId = asked.PlatformId;
    session.RemoteAddress = request.remoteAddress().toString();
    session.Connected = QDateTime::currentDateTimeUtc();
    session.LastPing = session.Connected;
    session.dbStore();

    // The path and key go in the reply only, never in the session table.
    session.PlatformPath = mSettings.DatabasePath;
    session.ClientDatabasePassword = mSettings.DatabaseKey;
    const QString reply =
        session.NetworkEncode(mSettings.MessageKey, mSettings.ServerPrivateKey, asked.ReceivedNonce());
    return QHttpServerResponse(QByteArray("text"), reply.toUtf8(), Status::Ok);
  }

  QHttpServerResponse Ping(const QHttpServerRequest& request) {
    std::unique_ptr<clsClientSession> session = Find(request);
    if (!session || session->Disconnected) return Plain(Status::Unauthorized);
    session->LastPing = QDateTime::currentDateTimeUtc();
    session->dbStore();
    return Plain(Status::Ok);
  }

  QHttpServerResponse Disconnect(const QHttpServerRequest& request) {
    std::unique_ptr<clsClientSession> session = Find(request);
    if (!session) return Plain(Status::NotFound);
    if (!session->Disconnected) {
      session->Disconnected = QDateTime::currentDateTimeUtc();
      session->dbStore();
    }
    return Plain(Status::Ok);
  }

  void Tidy() {
    clsClientSession::CloseOldSessions(&mSessions);
    clsClientSession::DeleteOldSessions(&mSessions);
    mSessions.Prepare(QStringLiteral("delete from ConnectNonce where Seen < ?"))
        ->SQLExecuteWith(clsClientSession::DateText(QDateTime::currentDateTimeUtc().addSecs(-2 * kRequestWindowSecs)));
    mSessions.Commit();
  }

private:
  // How far a connect request's time may be from the server's clock.
  static constexpr qint64 kRequestWindowSecs = 300;

  // A connect request is answered once: its time must be within the window
  // and its nonce new. A request recorded and sent again is refused, and the
  // window bounds the nonces kept.
  bool FreshRequest(const clsClientSession& asked) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!asked.Connected || qAbs(asked.Connected->secsTo(now)) > kRequestWindowSecs) return false;
    const RecordSetRef seen = mSessions.Prepare(QStringLiteral("select 1 from ConnectNonce where Nonce = ?"))
                                  ->SQLSelectWith(asked.ReceivedNonce());
    if (!seen || mSessions.Error()) throw RuntimeException(-1, mSessions.ErrorMessage());
    if (!seen->Eof()) return false;
    mSessions.Prepare(QStringLiteral("insert into ConnectNonce (Nonce, Seen) values (?, ?)"))
        ->SQLExecuteWith(asked.ReceivedNonce(), clsClientSession::DateText(now));
    mSessions.Commit();
    if (mSessions.Error()) throw RuntimeException(-1, mSessions.ErrorMessage());
    return true;
  }

  std::unique_ptr<clsClientSession> Find(const QHttpServerRequest& request) {
    const QString id = request.query().queryItemValue(QStringLiteral("session-id"), QUrl::FullyDecoded);
    if (id.isEmpty()) return nullptr;
    std::unique_ptr<clsClientSession> session = clsClientSession::FindBySessionId(mSessions, id);
    if (session) session->SetDataSource(&mSessions);
    return session;
  }

  ServerSettings mSettings;
  SQLiteDatabase mSessions;
};

// Runs a request's handler; a failure answers 500 and is logged.
template <typename Handler>
QHttpServerResponse Guarded(Handler handler) {
  try {
    return handler();
  } catch (const RuntimeException& failure) {
    std::fprintf(stderr, "%s\n", qPrintable(failure.Message));
    return Plain(Status::InternalServerError);
  }
}

void WritePrivate(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || file.write(bytes) != bytes.size()) {
    throw RuntimeException(-1, QStringLiteral("Cannot write \"%1\".").arg(path));
  }
}

// Whether the database opens and reads with the key.
bool OpensWithKey(const QString& path, const QByteArray& key) {
  SQLiteDatabase db{FolderItem(path)};
  db.SetEncryptionKey(key);
  if (!db.Connect()) return false;
  const RecordSetRef rows = db.SQLSelect(QStringLiteral("select count(*) from sqlite_master"));
  return rows && !db.Error();
}

// The engine's reason a call failed, with what it means for a file that a
// program of the practice may hold open.
QString EngineReason(const SQLiteDatabase& db) {
  const qint64 code = db.ErrorCode();
  const bool locked = code == 5 || code == 6;  // SQLITE_BUSY, SQLITE_LOCKED
  return db.ErrorMessage() + (locked ? QStringLiteral(": a program has it open") : QString());
}

// A name beside the database for its plain copy of this moment, never one
// that is taken.
QString PlainCopyName(const QFileInfo& database) {
  const QString stem = database.completeBaseName() + QStringLiteral(" Plain Backup ") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
  QString name = database.dir().filePath(stem + QStringLiteral(".rsd"));
  for (int again = 2; QFileInfo::exists(name); ++again) {
    name = database.dir().filePath(stem + QStringLiteral(" %1.rsd").arg(again));
  }
  return name;
}

void EncryptDatabase(const ServerSettings& settings) {
  const QString path = settings.DatabasePath;
  const QByteArray key = settings.DatabaseKey.toUtf8();
  if (path.isEmpty()) throw RuntimeException(-1, QStringLiteral("DatabasePath is not set in the settings."));
  if (key.isEmpty()) throw RuntimeException(-1, QStringLiteral("DatabaseKey is not set in the settings."));
  if (!QFileInfo(path).isFile()) throw RuntimeException(-1, QStringLiteral("There is no file \"%1\".").arg(path));
  if (!SQLiteDatabase::IsPlainDatabaseFile(path)) {
    if (OpensWithKey(path, key)) {
      std::printf("%s is already encrypted with the installation's key: nothing to do.\n", qPrintable(path));
      return;
    }
    throw RuntimeException(-1, QStringLiteral("\"%1\" is encrypted with another key, or is no database: it is left "
                                              "as it is.")
                                   .arg(path));
  }

  SQLiteDatabase db{FolderItem(path)};
  if (!db.Connect() || !db.SQLSelect(QStringLiteral("select count(*) from sqlite_master")) || db.Error()) {
    throw RuntimeException(-1, QStringLiteral("\"%1\" cannot be read: %2").arg(path, db.ErrorMessage()));
  }
  if (const QString findings = db.QuickCheckFindings(); !findings.isEmpty()) {
    throw RuntimeException(-1, QStringLiteral("\"%1\" is damaged; it is left as it is:\n%2").arg(path, findings));
  }
  // Encrypting rewrites every page, which a program that reads the file
  // prevents: asked first, so that a refused try leaves no plain copy.
  if (!db.HasFileToItself()) {
    throw RuntimeException(-1, QStringLiteral("\"%1\" could not be encrypted: %2. Nothing was changed and no copy "
                                              "was written; try again once no program uses it.")
                                   .arg(path, EngineReason(db)));
  }
  // The plain copy holds the practice's data unencrypted: its owner alone
  // may read it (the copy is made in a file of mode 0600 and renamed).
  const QString backup = PlainCopyName(QFileInfo(path));
  const SQLiteDatabase::BackupOutcome copied = db.BackupTo(FolderItem(backup));
  if (copied.mCode != 0 || !QFile::setPermissions(backup, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    throw RuntimeException(-1, QStringLiteral("The plain copy \"%1\" could not be written: %2; nothing was encrypted.")
                                   .arg(backup, copied.mMessage));
  }
  if (!db.ChangeEncryptionKey(key)) {
    throw RuntimeException(-1, QStringLiteral("\"%1\" could not be encrypted: %2. It is left as it was; the plain "
                                              "copy made before is \"%3\".")
                                   .arg(path, EngineReason(db), backup));
  }
  db.Close();
  if (SQLiteDatabase::IsPlainDatabaseFile(path) || !OpensWithKey(path, key)) {
    throw RuntimeException(-1, QStringLiteral("\"%1\" did not open with the key after encrypting it; the plain copy "
                                              "is \"%2\".")
                                   .arg(path, backup));
  }
  std::printf("Encrypted %s with the installation's key; the plain copy is %s.\n", qPrintable(path),
              qPrintable(backup));
}

void MakeInstallation(const QString& folder, const QString& host) {
  const QDir dir(folder);
  if (!dir.exists() && !QDir().mkpath(folder)) {
    throw RuntimeException(-1, QStringLiteral("Cannot make \"%1\".").arg(folder));
  }
  const Crypto::KeyPair client = Crypto::GenerateRsaKeyPair();
  const Crypto::KeyPair server = Crypto::GenerateRsaKeyPair();
  const QByteArray messageKey = Crypto::GenerateRandomBytes(24).toBase64();
  const Crypto::Certificate certificate = Crypto::MakeSelfSignedCertificate({host});
  const QString certificatePath = dir.absoluteFilePath(QStringLiteral("server-cert.pem"));
  WritePrivate(certificatePath, certificate.CertificatePem);
  WritePrivate(dir.absoluteFilePath(QStringLiteral("server-key.pem")), certificate.PrivateKeyPem);

  const QString serverPath = dir.absoluteFilePath(QStringLiteral("server.ini"));
  WritePrivate(serverPath, {});
  {
    QSettings ini(serverPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Server"));
    ini.setValue(QStringLiteral("Address"), QStringLiteral("0.0.0.0"));
    ini.setValue(QStringLiteral("Port"), 8082);
    ini.setValue(QStringLiteral("Certificate"), certificatePath);
    ini.setValue(QStringLiteral("CertificateKey"), dir.absoluteFilePath(QStringLiteral("server-key.pem")));
    ini.setValue(QStringLiteral("MessageKey"), QString::fromLatin1(messageKey));
    ini.setValue(QStringLiteral("ServerPrivateKey"), server.PrivateKeyHex);
    ini.setValue(QStringLiteral("ClientPublicKey"), client.PublicKeyHex);
    ini.setValue(QStringLiteral("DatabasePath"), QString());
    ini.setValue(QStringLiteral("DatabaseKey"), QString::fromLatin1(Crypto::GenerateRandomBytes(24).toBase64()));
    ini.setValue(QStringLiteral("SessionDatabase"), dir.absoluteFilePath(QStringLiteral("sessions.sqlite")));
    ini.setValue(QStringLiteral("MaxClients"), 0);
    ini.endGroup();
    ini.sync();
  }
  EnterpriseSettings programs;
  programs.Mode = true;
  programs.MessageKey = messageKey;
  programs.ClientPrivateKey = client.PrivateKeyHex;
  programs.ServerPublicKey = server.PublicKeyHex;
  programs.ServerCertificate = certificatePath;
  programs.Save(dir.absoluteFilePath(QStringLiteral("enterprise.ini")));
  std::printf(
      "Wrote %s and enterprise.ini: set DatabasePath in server.ini, then encrypt that database with "
      "--settings server.ini --encrypt-database.\n",
      qPrintable(serverPath));
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (const qsizetype make = arguments.indexOf(QStringLiteral("--make-installation")); make > 0) {
    if (make + 1 >= arguments.size()) {
      std::fprintf(stderr, "Usage: alimora-enterprise-server --make-installation FOLDER [HOST]\n");
      return 2;
    }
    try {
      MakeInstallation(arguments[make + 1], arguments.value(make + 2, QStringLiteral("127.0.0.1")));
      return 0;
    } catch (const RuntimeException& failure) {
      std::fprintf(stderr, "%s\n", qPrintable(failure.Message));
      return 1;
    }
  }
  const qsizetype at = arguments.indexOf(QStringLiteral("--settings"));
  if (at < 0 || at + 1 >= arguments.size()) {
    std::fprintf(stderr, "Usage: alimora-enterprise-server --settings FILE [--encrypt-database]\n");
    return 2;
  }
  if (arguments.contains(QStringLiteral("--encrypt-database"))) {
    try {
      EncryptDatabase(LoadSettings(arguments[at + 1]));
      return 0;
    } catch (const RuntimeException& failure) {
      std::fprintf(stderr, "%s\n", qPrintable(failure.Message));
      return 1;
    }
  }
  try {
    const ServerSettings settings = LoadSettings(arguments[at + 1]);
    SessionServer sessions(settings);
    QHttpServer server;
    server.route(
        QStringLiteral("/api/v1/connect"), QHttpServerRequest::Method::Post,
        [&sessions](const QHttpServerRequest& request) { return Guarded([&] { return sessions.Connect(request); }); });
    server.route(
        QStringLiteral("/api/v1/ping"), QHttpServerRequest::Method::Get,
        [&sessions](const QHttpServerRequest& request) { return Guarded([&] { return sessions.Ping(request); }); });
    server.route(QStringLiteral("/api/v1/disconnect"), QHttpServerRequest::Method::Get,
                 [&sessions](const QHttpServerRequest& request) {
                   return Guarded([&] { return sessions.Disconnect(request); });
                 });
    const QSslCertificate certificate(ReadFile(settings.Certificate), QSsl::Pem);
    const QSslKey key(ReadFile(settings.CertificateKey), QSsl::Rsa, QSsl::Pem);
    if (certificate.isNull() || key.isNull())
      throw RuntimeException(-1, QStringLiteral("The certificate or its key cannot be read."));
    server.sslSetup(certificate, key);
    const quint16 port = server.listen(QHostAddress(settings.Address), settings.Port);
    if (port == 0)
      throw RuntimeException(-1, QStringLiteral("Cannot listen on %1:%2.").arg(settings.Address).arg(settings.Port));
    QTimer tidy;
    QObject::connect(&tidy, &QTimer::timeout, [&sessions] {
      try {
        sessions.Tidy();
      } catch (const RuntimeException& failure) {
        std::fprintf(stderr, "%s\n", qPrintable(failure.Message));
      }
    });
    tidy.start(60000);
    std::printf("Listening on port %u\n", unsigned(port));
    std::fflush(stdout);
    return app.exec();
  } catch (const RuntimeException& failure) {
    std::fprintf(stderr, "%s\n", qPrintable(failure.Message));
    return 1;
  }
}
