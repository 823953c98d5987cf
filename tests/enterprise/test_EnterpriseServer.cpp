// The enterprise server against hostile and heavy peers: aborted, half-open,
// idle and slow connections, bodies and heads above its limits, a practice
// connecting at once, and its log of what it refuses.
#include "EnterpriseFixture.h"

#include "core/RuntimeException.h"
#include "enterprise/clsEnterpriseClient.h"
#include "framework/HttpClient.h"
#include "support/ScriptedPrompter.h"

#include <QElapsedTimer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <latch>
#include <mutex>
#include <thread>

namespace {

// The server's limits, as a peer sees them: the handshake, the wait for a
// request and a request's arrival are each bounded by this.
constexpr int kServerStageLimitMs = 10000;
// What a loaded machine may add before the server acts on a limit.
constexpr int kLoadMarginMs = 20000;

class EnterpriseServerTest : public ::testing::Test {
protected:
  void SetUp() override { mPreviousPrompter = UserPrompt::Install(mPrompter); }
  void TearDown() override { UserPrompt::Install(mPreviousPrompter); }

  // A program opens its session, is answered a ping and says goodbye.
  void ProgramIsServed(quint16 port) {
    clsEnterpriseClient program;
    program.SetSettings(mInstallation.mClient);
    program.SetPingPeriodMs(100);
    try {
      program.Open("127.0.0.1", port);
    } catch (const RuntimeException& failure) {
      ADD_FAILURE() << "the program was not let in: " << failure.Message.toStdString();
      return;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.ClientSession()->LastPing.has_value(); }, 10000));
    program.Close();
    EXPECT_TRUE(mPrompter->mMessages.isEmpty()) << mPrompter->mMessages.join('\n').toStdString();
  }

  // A TLS connection of our own that trusts the server's certificate.
  std::unique_ptr<QSslSocket> Tls(quint16 port) {
    auto socket = std::make_unique<QSslSocket>();
    QSslConfiguration tls = socket->sslConfiguration();
    tls.setCaCertificates(QSslCertificate::fromData(mInstallation.mCertificatePem));
    socket->setSslConfiguration(tls);
    socket->connectToHostEncrypted("127.0.0.1", port);
    EXPECT_TRUE(socket->waitForEncrypted(10000)) << socket->errorString().toStdString();
    return socket;
  }

  // Writes the bytes, however many, and returns the status of the reply;
  // 0 when none came.
  static int Exchange(QSslSocket& socket, const QByteArray& bytes) {
    for (qsizetype at = 0; at < bytes.size() && socket.state() == QAbstractSocket::ConnectedState; at += 65536) {
      socket.write(bytes.mid(at, 65536));
      while (socket.encryptedBytesToWrite() + socket.bytesToWrite() > 256 * 1024 && socket.waitForBytesWritten(1000)) {
      }
      if (socket.bytesAvailable() > 0) break;  // refused before the end
    }
    QByteArray reply = socket.readAll();
    while (!reply.contains("\r\n\r\n") && socket.waitForReadyRead(10000)) reply += socket.readAll();
    return reply.startsWith("HTTP/1.1 ") ? reply.mid(9, 3).toInt() : 0;
  }

  static qint64 PeakMemoryKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
  }

  // Every program at once: the messages of those not let in; the sessions
  // of those let in.
  QStringList ConnectAtOnce(quint16 port, int programs, QStringList& sessions) {
    std::latch start(programs);
    std::mutex results;
    QStringList failures;
    std::vector<std::thread> threads;
    const QString base = QStringLiteral("https://127.0.0.1:%1/api/").arg(port);
    for (int program = 0; program < programs; ++program) {
      threads.emplace_back([&, program] {
        clsClientSession request;
        request.ClientId = QStringLiteral("program %1").arg(program);
        request.PlatformId = QStringLiteral("linux");
        start.arrive_and_wait();
        request.Connected = QDateTime::currentDateTimeUtc();
        try {
          const std::unique_ptr<clsClientSession> session = clsEnterpriseClient::ConnectExchange(
              mInstallation.mClient, base, request, clsEnterpriseClient::kConnectTimeoutMs);
          const std::lock_guard<std::mutex> lock(results);
          sessions << session->SessionId;
        } catch (const RuntimeException& failure) {
          const std::lock_guard<std::mutex> lock(results);
          failures << failure.Message;
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    return failures;
  }

  EnterpriseInstallation mInstallation;
  std::shared_ptr<ScriptedPrompter> mPrompter = std::make_shared<ScriptedPrompter>();
  std::shared_ptr<UserPrompt::iPrompter> mPreviousPrompter;
};

}  // namespace

TEST_F(EnterpriseServerTest, ConnectionsDroppedBeforeTheirHandshakeNeverStopTheService) {
  const quint16 port = mInstallation.StartServer();
  // Fifty that never start TLS, dropped within a second (a port scanner,
  // programs that gave up), then ten that speak plain HTTP to it.
  std::vector<std::unique_ptr<QTcpSocket>> dropped;
  for (int connection = 0; connection < 50; ++connection) {
    dropped.push_back(std::make_unique<QTcpSocket>());
    dropped.back()->connectToHost("127.0.0.1", port);
    ASSERT_TRUE(dropped.back()->waitForConnected(5000));
  }
  QTest::qWait(300);
  for (auto& socket : dropped) socket->abort();
  for (int connection = 0; connection < 10; ++connection) {
    QTcpSocket plain;
    plain.connectToHost("127.0.0.1", port);
    ASSERT_TRUE(plain.waitForConnected(5000));
    plain.write("GET /api/v1/ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_TRUE(plain.state() == QAbstractSocket::UnconnectedState || plain.waitForDisconnected(15000))
        << "the server closes a connection that speaks no TLS";
  }
  ProgramIsServed(port);

  // The peers that left are not logged; those that spoke no TLS are, each
  // once, with their address.
  const QByteArray log = mInstallation.ServerLog();
  EXPECT_EQ(log.count("refused 127.0.0.1 port "), 10) << log.constData();
  EXPECT_EQ(log.count("its TLS handshake failed"), 10) << log.constData();
  EXPECT_EQ(log.count('\n'), 10) << log.constData();
}

TEST_F(EnterpriseServerTest, IdleHalfOpenAndSlowConnectionsAreClosedWithinTheirLimitsWhileProgramsAreServed) {
  const quint16 port = mInstallation.StartServer();
  QElapsedTimer clock;
  clock.start();
  // Ten that never start TLS, ten that finish it and send nothing, two that
  // send a request a byte at a time.
  std::vector<std::unique_ptr<QTcpSocket>> halfOpen;
  for (int connection = 0; connection < 10; ++connection) {
    halfOpen.push_back(std::make_unique<QTcpSocket>());
    halfOpen.back()->connectToHost("127.0.0.1", port);
    ASSERT_TRUE(halfOpen.back()->waitForConnected(5000));
  }
  std::vector<std::unique_ptr<QSslSocket>> idle, slow;
  for (int connection = 0; connection < 10; ++connection) idle.push_back(Tls(port));
  const quint16 idlePort = idle.front()->localPort();
  for (int connection = 0; connection < 2; ++connection) slow.push_back(Tls(port));
  const QByteArray slowRequest = "GET /api/v1/ping?session-id=" + QByteArray(60, 'x') + " HTTP/1.1\r\n\r\n";
  qsizetype sent = 0;
  QTimer trickle;
  QObject::connect(&trickle, &QTimer::timeout, [&] {
    for (auto& socket : slow) {
      if (socket->state() == QAbstractSocket::ConnectedState) socket->write(slowRequest.mid(sent, 1));
    }
    ++sent;
  });
  trickle.start(300);

  // Meanwhile programs are served as ever.
  ProgramIsServed(port);
  ASSERT_LT(clock.elapsed(), kServerStageLimitMs) << "too slow a machine to tell the limits from the program";
  const auto open = [](const auto& sockets) {
    return std::count_if(sockets.begin(), sockets.end(),
                         [](const auto& socket) { return socket->state() == QAbstractSocket::ConnectedState; });
  };
  EXPECT_EQ(open(halfOpen) + open(idle) + open(slow), 22) << "the server closed a connection before its limit";

  // The server closes every one of them; this side closes none.
  EXPECT_TRUE(QTest::qWaitFor([&] { return open(halfOpen) + open(idle) + open(slow) == 0; },
                              kServerStageLimitMs + kLoadMarginMs))
      << open(halfOpen) << " half open, " << open(idle) << " idle, " << open(slow) << " slow still open";
  EXPECT_LT(sent, slowRequest.size()) << "the slow requests were never whole";
  for (auto& socket : slow) EXPECT_TRUE(socket->readAll().startsWith("HTTP/1.1 408 "));

  const QByteArray log = mInstallation.ServerLog("its request did not arrive");
  EXPECT_EQ(log.count("its TLS handshake did not end within 10 s"), 10) << log.constData();
  EXPECT_EQ(log.count("it sent no request within 10 s"), 10) << log.constData();
  EXPECT_EQ(log.count("its request did not arrive within 10 s"), 2) << log.constData();
  EXPECT_TRUE(log.contains("closed 127.0.0.1 port " + QByteArray::number(idlePort) + ": it sent no request"))
      << log.constData();
  ProgramIsServed(port);
}

TEST_F(EnterpriseServerTest, ConnectionsHeldUpToTheFilesItMayOpenNeitherLockOutAProgramNorSpinTheServer) {
  // A server that may open 256 files, and 250 connections held open by peers
  // that never send a request.
  const quint16 port = mInstallation.StartServer(256);
  std::vector<std::unique_ptr<QSslSocket>> held;
  for (int connection = 0; connection < 250; ++connection) held.push_back(Tls(port));
  ProgramIsServed(port);
  // Room was made by closing the connections open longest, not all of them.
  const auto stillOpen = std::count_if(
      held.begin(), held.end(), [](const auto& socket) { return socket->state() == QAbstractSocket::ConnectedState; });
  EXPECT_GE(stillOpen, 150);
  EXPECT_EQ(held.back()->state(), QAbstractSocket::ConnectedState);
  const QByteArray log = mInstallation.ServerLog("makes room");
  EXPECT_TRUE(log.contains("the server holds its most connections (192): the one open longest makes room"))
      << log.left(2000).constData();
  // With the peers still there, the server waits without working.
  const auto cpuTicks = [pid = mInstallation.mServer->processId()] {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1LL;
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();  // utime + stime
  };
  const qint64 before = cpuTicks();
  QTest::qWait(2000);
  EXPECT_LT(cpuTicks() - before, 50) << "the server worked for " << (cpuTicks() - before) << " ticks of 2 s";
}

TEST_F(EnterpriseServerTest, ABodyOrHeadAboveItsLimitIsRefusedBeforeItIsRead) {
  // A checked build keeps what the server frees in a quarantine of its
  // own: memory the server does not hold, which would count here.
  const QByteArray checks = qgetenv("ASAN_OPTIONS");
  if (!checks.isEmpty()) qputenv("ASAN_OPTIONS", checks + ":quarantine_size_mb=0");
  const quint16 port = mInstallation.StartServer();
  if (!checks.isEmpty()) qputenv("ASAN_OPTIONS", checks);
  const qint64 pid = mInstallation.mServer->processId();
  const qint64 peakBefore = PeakMemoryKb(pid);
  const QByteArray body(20 * 1024 * 1024, 'A');
  const QByteArray connect = "POST /api/v1/connect HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text\r\n";

  // Through the program's HTTP client, which asks before it sends so much,
  // and from a peer that sends it all without asking.
  HttpClient http;
  http.SetTrustedCertificateFile(mInstallation.mClient.ServerCertificate);
  http.SetTimeoutMs(30000);
  const HttpResponse asked =
      http.Post(QStringLiteral("https://127.0.0.1:%1/api/v1/connect").arg(port), body, QStringLiteral("text"));
  EXPECT_EQ(asked.StatusCode, 413) << asked.ErrorMessage.toStdString();
  {
    const std::unique_ptr<QSslSocket> pushing = Tls(port);
    EXPECT_EQ(Exchange(*pushing, connect + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body),
              413);
  }
  const qint64 grown = PeakMemoryKb(pid) - peakBefore;
  EXPECT_LT(grown, 8 * 1024) << "the server's memory grew by " << grown << " kB for two bodies of 20 MB";

  const struct {
    const char* what;
    QByteArray request;
    int status;
  } refusals[] = {
      {"10,000 headers", connect + QByteArray("X-Filler: 1\r\n").repeated(10000) + "\r\n", 431},
      {"a header of 1 MB", connect + "X-Filler: " + QByteArray(1024 * 1024, 'h') + "\r\n\r\n", 431},
      {"an address of 1 MB", "GET /api/v1/ping?session-id=" + QByteArray(1024 * 1024, 'u') + " HTTP/1.1\r\n\r\n", 414},
      {"bytes that are no HTTP", QByteArray("\x16\x03\x01\x02\x00 junk\r\n\r\n", 15), 400},
      {"a body in chunks", connect + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 501},
      {"two lengths", connect + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nhello!", 400},
      {"another version of HTTP", "GET /api/v1/ping HTTP/2.0\r\n\r\n", 505},
      {"another expectation", connect + "Expect: 200-ok\r\nContent-Length: 5\r\n\r\nhello", 417},
  };
  for (const auto& refusal : refusals) {
    const std::unique_ptr<QSslSocket> socket = Tls(port);
    const quint16 local = socket->localPort();
    EXPECT_EQ(Exchange(*socket, refusal.request), refusal.status) << refusal.what;
    EXPECT_TRUE(socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(15000))
        << refusal.what << ": the connection ends with the refusal";
    EXPECT_TRUE(mInstallation.ServerLog("refused 127.0.0.1 port " + QByteArray::number(local) + ": ").size() > 0)
        << refusal.what;
  }
  EXPECT_LT(PeakMemoryKb(pid) - peakBefore, 8 * 1024);
  // A peer's bytes stand in the log escaped: no line of it is cut or forged.
  const QByteArray log = mInstallation.ServerLog();
  EXPECT_TRUE(log.contains("it is not an HTTP request: \"\\x16\\x03\\x01\\x02\\x00 junk\"")) << log.constData();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](char c) { return quint8(c) < 0x20 && c != '\n'; }), 0);
  ProgramIsServed(port);
}

TEST_F(EnterpriseServerTest, PipelinedRequestsAreAnsweredInTurnOnOneConnection) {
  const quint16 port = mInstallation.StartServer();
  const std::unique_ptr<QSslSocket> socket = Tls(port);
  socket->write(
      "GET /api/v1/nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
      "GET /api/v1/ping?session-id=none HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  QByteArray replies;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        replies += socket->readAll();
        return replies.count("HTTP/1.1 ") == 2;
      },
      10000));
  EXPECT_TRUE(replies.startsWith("HTTP/1.1 404 ")) << replies.constData();
  EXPECT_TRUE(replies.mid(replies.indexOf("HTTP/1.1 ", 1)).startsWith("HTTP/1.1 401 ")) << replies.constData();
  EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState) << "the connection stays for the next request";
}

TEST_F(EnterpriseServerTest, AHundredProgramsConnectingAtOnceAllGetInWithinTheirConnectTimeout) {
  const quint16 port = mInstallation.StartServer();
  QStringList sessions;
  const QStringList failures = ConnectAtOnce(port, 100, sessions);
  EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failed, first: " << failures.value(0).toStdString();
  sessions.removeDuplicates();
  EXPECT_EQ(sessions.size(), 100);
  SQLiteDatabase table{FolderItem(mInstallation.SessionDatabasePath())};
  ASSERT_TRUE(table.Connect());
  EXPECT_EQ(
      table.SQLSelect("select count(*) from ClientSession where Disconnected is null")->IdxField(1).IntegerValue(),
      100);
  EXPECT_EQ(mInstallation.ServerLog(), QByteArray());
}

TEST_F(EnterpriseServerTest, AtItsMostClientsTheServerLetsInExactlyThatManyOfAPracticeConnectingAtOnce) {
  QSettings(mInstallation.ServerSettingsPath(), QSettings::IniFormat).setValue("Server/MaxClients", 40);
  const quint16 port = mInstallation.StartServer();
  QStringList sessions;
  const QStringList failures = ConnectAtOnce(port, 100, sessions);
  EXPECT_EQ(sessions.size(), 40);
  ASSERT_EQ(failures.size(), 60);
  for (const QString& failure : failures) {
    EXPECT_TRUE(failure.startsWith("The server is already serving as many clients as it allows."))
        << failure.toStdString();
  }
  const QByteArray log = mInstallation.ServerLog("already serves its most clients");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return mInstallation.ServerLog().count("already serves its most clients (40)") == 60; }, 10000))
      << log.constData();
}

TEST_F(EnterpriseServerTest, EveryRefusalIsLoggedWithItsPeerAndReasonAndWhatItServesIsNot) {
  const quint16 port = mInstallation.StartServer();
  ProgramIsServed(port);
  HttpClient http;
  http.SetTrustedCertificateFile(mInstallation.mClient.ServerCertificate);
  const QString base = QStringLiteral("https://127.0.0.1:%1/api/").arg(port);
  // A supervisor's probe: answered by the serving path, and not logged.
  EXPECT_EQ(http.Get(base + "v1/ping").StatusCode, 401);
  EXPECT_EQ(mInstallation.ServerLog(), QByteArray());

  clsClientSession request;
  request.PlatformId = "linux";
  request.Connected = QDateTime::currentDateTimeUtc();
  const QByteArray signedRequest =
      request.NetworkEncode(mInstallation.mMessageKey, mInstallation.mClient.ClientPrivateKey).toUtf8();
  EXPECT_EQ(http.Post(base + "v1/connect", signedRequest, "text").StatusCode, 200);
  const struct {
    HttpResponse reply;
    int status;
    QByteArray logged;
  } refusals[] = {
      {http.Post(base + "v1/connect", "not a request", "text"), 401,
       "POST \"/api/v1/connect\": the request is not one of the programs' (Invalid data signature.)"},
      {http.Post(base + "v1/connect", signedRequest, "text"), 401,
       "POST \"/api/v1/connect\": the request was answered before: a replay"},
      {http.Get(base + "v1/ping?session-id=nobody"), 401,
       "GET \"/api/v1/ping?session-id=nobody\": no session has this identifier"},
      {http.Get(base + "v1/disconnect?session-id=nobody"), 404,
       "GET \"/api/v1/disconnect?session-id=nobody\": no session has this identifier"},
      {http.Get(base + "v2/anything"), 404, "GET \"/api/v2/anything\": no such request"},
  };
  for (const auto& refusal : refusals) {
    EXPECT_EQ(refusal.reply.StatusCode, refusal.status) << refusal.logged.constData();
    EXPECT_TRUE(mInstallation.ServerLog(refusal.logged).contains("refused 127.0.0.1 port "))
        << refusal.logged.constData();
  }
  const QByteArray log = mInstallation.ServerLog();
  EXPECT_EQ(log.count('\n'), qsizetype(std::size(refusals))) << log.constData();
  for (const QByteArray& line : log.trimmed().split('\n')) {
    EXPECT_TRUE(line.mid(20).startsWith("refused 127.0.0.1 port ")) << line.constData();
  }
}
