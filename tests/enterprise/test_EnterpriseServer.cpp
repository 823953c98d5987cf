// The enterprise server against hostile and heavy peers: aborted, half-open,
// idle and slow connections, bodies and heads above its limits, a practice
// connecting at once, and its log of what it refuses.
#include "EnterpriseFixture.h"

#include "core/RuntimeException.h"
#include "enterprise/clsEnterpriseClient.h"
#include "framework/HttpClient.h"
#include "support/LocalAddress.h"
#include "support/LoopbackFlood.h"
#include "support/ProgramPings.h"
#include "support/ScriptedPrompter.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <latch>
#include <mutex>
#include <thread>

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define ALIMORA_TEST_SANITIZED_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ALIMORA_TEST_SANITIZED_ALLOCATOR 1
#endif
#endif
#ifdef ALIMORA_TEST_SANITIZED_ALLOCATOR
constexpr bool kSanitizedAllocator = true;
#else
constexpr bool kSanitizedAllocator = false;
#endif
// What a server may grow by while it refuses bodies and heads it does not
// read. A sanitized allocator keeps what is freed in quarantine, so it grows
// more, though still far below the 40 MB of the bodies it refuses.
constexpr qint64 kGrowthBoundKb = (kSanitizedAllocator ? 24 : 8) * 1024;
// A sanitized program and server end each TLS handshake several times
// slower: whether every program of a practice starting at once amid a flood
// gets in within its time is the plain run's to measure. The sanitized run
// has the floods for the sanitizers' sake.
constexpr bool kTimesHandshakes = !kSanitizedAllocator;

// The server's limits, as a peer sees them: the handshake, the wait for a
// request and a request's arrival are each bounded by this.
constexpr int kServerStageLimitMs = 10000;
// What a loaded machine may add before the server acts on a limit.
constexpr int kLoadMarginMs = 20000;
// In every line of a connection closed for room or refused for none: the
// server holds its most.
constexpr char kAtItsMost[] = "the server holds its most connections (";
// The whole lines of a minute the server writes about peers that got no
// further than their TLS handshake, from all addresses together.
constexpr int PeerLogLinesForTheFlood = 300;

// What a peer that takes no notice of its refusal gets to send after the
// head: a TLS connection of its own (Qt's stops at the server's end of the
// reply) that sends the head, then body bytes up to the length, until the
// server resets it.
qint64 SentAfterTheHead(quint16 port, const QByteArray& head, qint64 length) {
  qint64 sent = 0;
  std::thread([&] {
    // A write to a reset connection fails instead of raising SIGPIPE.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval wait{10, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL* tls = SSL_new(context);
    SSL_set_fd(tls, socket);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 && SSL_connect(tls) == 1 &&
        SSL_write(tls, head.constData(), int(head.size())) > 0) {
      const QByteArray chunk(64 * 1024, 'B');
      while (sent < length && SSL_write(tls, chunk.constData(), int(chunk.size())) > 0) sent += chunk.size();
    }
    SSL_free(tls);
    SSL_CTX_free(context);
    ::close(socket);
  }).join();
  return sent;
}

// The lines of the log past their date and time.
QList<QByteArray> LogLines(const QByteArray& log) {
  QList<QByteArray> lines;
  for (const QByteArray& line : log.split('\n')) {
    if (!line.isEmpty()) lines << line.mid(20);
  }
  return lines;
}

// What the log accounts for of one kind of line about an address: the lines
// written whole that hold the text, and those its summaries counted under
// the kind.
qsizetype Accounted(const QByteArray& log, const QByteArray& address, const QByteArray& text, const QByteArray& kind) {
  qsizetype count = 0;
  const QByteArray summary = address + ": ";
  const QByteArray counted = "not written one by one: ";
  for (const QByteArray& line : LogLines(log)) {
    if (!line.startsWith(summary)) {
      if (line.contains(text)) ++count;
      continue;
    }
    for (const QByteArray& part : line.mid(line.indexOf(counted) + counted.size()).split(',')) {
      const QByteArray trimmed = part.trimmed();
      if (trimmed.mid(trimmed.indexOf(' ') + 1) == kind) count += trimmed.left(trimmed.indexOf(' ')).toLongLong();
    }
  }
  return count;
}

// Every line names its peer with a port: a refusal or a close ("refused
// 127.0.0.1 port 4711: ..."), or a summary of an address's lines, or of
// many addresses' naming those with the most.
void EveryLineNamesItsPeer(const QByteArray& log) {
  static const QRegularExpression named(
      R"(^((refused|closed|failed) \d+\.\d+\.\d+\.\d+ port [1-9]\d*: |\d+\.\d+\.\d+\.\d+: \d+ more within a second)"
      R"(|from \d+ addresses: \d+ more within a second, not written one by one: .*; the most from \d+\.\d+\.\d+\.\d+ \(\d+\)))");
  for (const QByteArray& line : LogLines(log)) {
    EXPECT_TRUE(named.match(QString::fromUtf8(line)).hasMatch()) << line.constData();
  }
}

// The log's lines about the given peers' connections: closes ("closed
// 127.1. ...") and summaries ("127.1.0.3: ..."), each prefix an address or
// its start.
QByteArray LinesOfPeers(const QByteArray& log, const QList<QByteArray>& peers) {
  QByteArray lines;
  for (const QByteArray& line : log.split('\n')) {
    const QByteArray text = line.mid(20);
    for (const QByteArray& peer : peers) {
      if (text.startsWith("closed " + peer) || text.startsWith(peer)) {
        lines += line + '\n';
        break;
      }
    }
  }
  return lines;
}

// The lines but those of connections closed before they sent anything: a
// program's thread starved beside a flood's thousands sends its hello late,
// and the server cannot tell it from a silent connection.
QByteArray ButThoseThatSentNothing(const QByteArray& lines) {
  QByteArray kept;
  for (const QByteArray& line : lines.split('\n')) {
    if (!line.isEmpty() && !line.contains("; it had sent nothing in ")) kept += line + '\n';
  }
  return kept;
}

// A self-signed certificate for 127.0.0.1 with an RSA key, as an
// installation made by an earlier version holds.
Crypto::Certificate RsaCertificate() {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* certificate = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 60 * 60);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(certificate, names, -1);
  X509_EXTENSION_free(names);
  X509_sign(certificate, key, EVP_sha256());
  const auto pem = [](const std::function<int(BIO*)>& write) {
    BIO* bio = BIO_new(BIO_s_mem());
    write(bio);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    QByteArray text(data, qsizetype(size));
    BIO_free(bio);
    return text;
  };
  Crypto::Certificate made;
  made.CertificatePem = pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate); });
  made.PrivateKeyPem =
      pem([&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); });
  X509_free(certificate);
  EVP_PKEY_free(key);
  return made;
}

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

  static qint64 MemoryKb(qint64 pid, const QByteArray& field = "VmHWM:") {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
  }
  static qint64 PeakMemoryKb(qint64 pid) { return MemoryKb(pid); }

  // Every program at once: the messages of those not let in; the sessions
  // of those let in. With own machines, each program's connections come
  // from an address of its own (LocalAddress::Machine, from the first).
  QStringList ConnectAtOnce(quint16 port, int programs, QStringList& sessions, bool ownMachines = false,
                            quint32 firstMachine = 0) {
    std::latch start(programs);
    std::mutex results;
    QStringList failures;
    std::vector<std::thread> threads;
    const QString base = QStringLiteral("https://127.0.0.1:%1/api/").arg(port);
    for (int program = 0; program < programs; ++program) {
      threads.emplace_back([&, program] {
        const LocalAddress machine(ownMachines ? LocalAddress::Machine(firstMachine + quint32(program)) : 0);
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

TEST_F(EnterpriseServerTest, ItsCertificatesKeyIsAP256OneAndAnEarlierInstallationsRsaKeyServesAsEver) {
  // A P-256 key's handshake costs the server a fraction of an RSA key's.
  quint16 port = mInstallation.StartServer();
  EXPECT_EQ(Tls(port)->peerCertificate().publicKey().algorithm(), QSsl::Ec);
  ProgramIsServed(port);
  mInstallation.StopServer();

  const Crypto::Certificate earlier = RsaCertificate();
  EnterpriseInstallation::WritePrivate(mInstallation.Path("server-cert.pem"), earlier.CertificatePem);
  EnterpriseInstallation::WritePrivate(mInstallation.Path("server-key.pem"), earlier.PrivateKeyPem);
  mInstallation.mCertificatePem = earlier.CertificatePem;
  port = mInstallation.StartServer();
  EXPECT_EQ(Tls(port)->peerCertificate().publicKey().algorithm(), QSsl::Rsa);
  ProgramIsServed(port);
}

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
  const QByteArray log = mInstallation.ServerLog("room was made");
  EXPECT_TRUE(log.contains(": room was made for a new connection; ") &&
              log.contains(", the server holds its most connections (192), its address 192 of them"))
      << log.left(2000).constData();
  EveryLineNamesItsPeer(log);
  // At its most, connections that send nothing make no room: the system
  // holds each a second, then the server refuses it. (The program's
  // connections took room: a few may find some.)
  const auto roomMade = [&](const QByteArray& lines) {
    return Accounted(lines, "127.0.0.1", "room was made", "closed to make room");
  };
  // The program's room is counted once its second is over.
  QTest::qWait(2000);
  const qsizetype roomBefore = roomMade(mInstallation.ServerLog());
  std::vector<std::unique_ptr<QTcpSocket>> silent;
  for (int connection = 0; connection < 20; ++connection) {
    silent.push_back(std::make_unique<QTcpSocket>());
    silent.back()->connectToHost("127.0.0.1", port);
    ASSERT_TRUE(silent.back()->waitForConnected(5000));
  }
  QElapsedTimer clock;
  clock.start();
  const auto refused = [&] {
    return Accounted(mInstallation.ServerLog(), "127.0.0.1",
                     "it had sent nothing in 1 s, and the server holds its most connections (192)",
                     "refused silent while the server held its most");
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return refused() >= 15; }, kLoadMarginMs)) << refused();
  EXPECT_GE(clock.elapsed(), 900) << "refused before it could send its hello";
  EXPECT_EQ(roomMade(mInstallation.ServerLog()), roomBefore);
  ProgramIsServed(port);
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
  // A peer that goes on sending after its refusal is cut off: the rest is
  // not read and decrypted for as long as the server lingers.
  constexpr qint64 kBlast = 64 * 1024 * 1024;
  EXPECT_LT(SentAfterTheHead(port, connect + "Content-Length: " + QByteArray::number(kBlast) + "\r\n\r\n", kBlast),
            kBlast / 2);
  const qint64 grown = PeakMemoryKb(pid) - peakBefore;
  EXPECT_LT(grown, kGrowthBoundKb) << "the server's memory grew by " << grown << " kB for two bodies of 20 MB";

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
  EXPECT_LT(PeakMemoryKb(pid) - peakBefore, kGrowthBoundKb);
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
  // Each failure checked, so that any but a refusal is named.
  EXPECT_EQ(failures.size(), 60);
  for (const QString& failure : failures) {
    EXPECT_TRUE(failure.startsWith("The server is already serving as many clients as it allows."))
        << failure.toStdString();
  }
  // Each refusal accounted for, in a line of its own or in a summary of the
  // address's lines.
  const auto refusals = [&] {
    return Accounted(mInstallation.ServerLog(), "127.0.0.1", "already serves its most clients (40)",
                     "refused requests");
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return refusals() == 60; }, 10000)) << refusals() << "\n"
                                                                        << mInstallation.ServerLog().constData();
}

TEST_F(EnterpriseServerTest, AProgramAskingAgainAfterALostReplyIsOneClientAgainstTheServersMost) {
  QSettings(mInstallation.ServerSettingsPath(), QSettings::IniFormat).setValue("Server/MaxClients", 2);
  const quint16 port = mInstallation.StartServer();
  const QString base = QStringLiteral("https://127.0.0.1:%1/api/").arg(port);
  // The message of a refusal; empty when let in.
  const auto connect = [&](const QString& client) {
    clsClientSession request;
    request.ClientId = client;
    request.PlatformId = QStringLiteral("linux");
    request.Connected = QDateTime::currentDateTimeUtc();
    try {
      clsEnterpriseClient::ConnectExchange(mInstallation.mClient, base, request,
                                           clsEnterpriseClient::kConnectTimeoutMs);
      return QString();
    } catch (const RuntimeException& failure) {
      return failure.Message;
    }
  };
  // "a" asks three times, as a program does whose replies were lost with
  // their connections; each a new request, its session stored.
  for (const char* client : {"a", "a", "a", "b", "b"}) {
    EXPECT_EQ(connect(client), QString()) << client;
  }
  const QString third = connect("c");
  EXPECT_TRUE(third.startsWith("The server is already serving as many clients as it allows.")) << third.toStdString();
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
      // A session's identifier is named by its first characters only.
      {http.Get(base + "v1/ping?session-id=nobody"), 401,
       "GET \"/api/v1/ping?session-id=nobo...\": no session has this identifier"},
      {http.Get(base + "v1/disconnect?session-id=nobody&session-id=nobody2"), 404,
       "GET \"/api/v1/disconnect?session-id=nobo...&session-id=nobo...\": no session has this identifier"},
      {http.Get(base + "v2/anything"), 404, "GET \"/api/v2/anything\": no such request"},
      // Control characters in an identifier forge no line and reach no store.
      {http.Get(base + "v1/ping?session-id=%0D%0A2026-12-21%2010:00:00%20refused%20127.0.0.9%20port%201:%20FORGED%00"),
       401, "GET \"/api/v1/ping?session-id=%0D%...\": no session has this identifier"},
      {http.Get(base + "v1/disconnect?session-id=%00%0Anobody"), 404,
       "GET \"/api/v1/disconnect?session-id=%00%...\": no session has this identifier"},
  };
  for (const auto& refusal : refusals) {
    EXPECT_EQ(refusal.reply.StatusCode, refusal.status) << refusal.logged.constData();
    EXPECT_TRUE(mInstallation.ServerLog(refusal.logged).contains("refused 127.0.0.1 port "))
        << refusal.logged.constData();
  }
  // A request line that is no request names an identifier as cut.
  {
    const std::unique_ptr<QSslSocket> socket = Tls(port);
    EXPECT_EQ(Exchange(*socket, "GET /api/v1/ping?session-id=nobody z HTTP/1.1\r\n\r\n"), 400);
    EXPECT_FALSE(
        mInstallation.ServerLog("it is not an HTTP request: \"GET /api/v1/ping?session-id=nobo... z HTTP/1.1\"")
            .isEmpty());
  }
  const QByteArray log = mInstallation.ServerLog();
  EXPECT_FALSE(log.contains("nobody")) << log.constData();
  EXPECT_FALSE(log.contains("FORGED")) << log.constData();
  EXPECT_EQ(log.count('\n'), qsizetype(std::size(refusals)) + 1) << log.constData();
  for (const QByteArray& line : log.trimmed().split('\n')) {
    EXPECT_TRUE(line.mid(20).startsWith("refused 127.0.0.1 port ")) << line.constData();
  }
}

TEST_F(EnterpriseServerTest, TheSessionStoreIsReadByTheServersUserOnlyAlsoOneAnEarlierVersionLeftOpen) {
  const auto expectOwnersOnly = [&](const char* when) {
    for (const QString suffix : {"", "-wal", "-shm"}) {
      const QString file = mInstallation.SessionDatabasePath() + suffix;
      ASSERT_TRUE(QFile::exists(file)) << when << ": " << file.toStdString();
      const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::WriteOther | QFile::ExeOther;
      EXPECT_EQ(QFile::permissions(file) & others, QFile::Permissions()) << when << ": " << file.toStdString();
      EXPECT_TRUE(QFile::permissions(file).testFlags(QFile::ReadOwner | QFile::WriteOwner)) << when;
    }
  };
  ProgramIsServed(mInstallation.StartServer());
  expectOwnersOnly("made by the server");
  mInstallation.StopServer();
  // As an earlier version left them, the process's umask for a mode.
  const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
  for (const QString suffix : {"", "-wal", "-shm"}) {
    const QString file = mInstallation.SessionDatabasePath() + suffix;
    if (!QFile::exists(file)) QFile(file).open(QIODevice::WriteOnly);
    QFile::setPermissions(file, all);
  }
  ProgramIsServed(mInstallation.StartServer());
  expectOwnersOnly("left open before");
}

TEST_F(EnterpriseServerTest, EveryLineNamesItsPeerAlsoOneThatResetBeforeItWasTakenOrWhenEveryConnectionServes) {
  // A server that may open 100 files holds 50 connections.
  const quint16 port = mInstallation.StartServer(100);
  const auto pid = pid_t(mInstallation.mServer->processId());
  // While the server stands still, ten peers connect and reset, and sixty
  // connect and stay: it takes them all at once when it goes on (those
  // that stay silent, once the system has held them a second).
  ASSERT_EQ(::kill(pid, SIGSTOP), 0);
  for (int connection = 0; connection < 10; ++connection) {
    QTcpSocket reset;
    reset.connectToHost("127.0.0.1", port);
    ASSERT_TRUE(reset.waitForConnected(5000));
    const linger now{1, 0};
    ::setsockopt(int(reset.socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
    reset.abort();
  }
  std::vector<std::unique_ptr<QTcpSocket>> held;
  for (int connection = 0; connection < 60; ++connection) {
    held.push_back(std::make_unique<QTcpSocket>());
    held.back()->connectToHost("127.0.0.1", port);
    ASSERT_TRUE(held.back()->waitForConnected(5000));
  }
  ASSERT_EQ(::kill(pid, SIGCONT), 0);
  // The ten that left make room without a line, or are gone before the
  // server takes them; for the last ten, ten that stay make room, or, as
  // they have sent nothing for a second or their address has abandoned
  // more connections than it used, the last are refused: each named.
  const auto madeRoom = [&] {
    const QByteArray log = mInstallation.ServerLog();
    return Accounted(log, "127.0.0.1", "room was made", "closed to make room") +
           Accounted(log, "127.0.0.1", "none of them silent or keeping it waiting",
                     "refused while the server held its most") +
           Accounted(log, "127.0.0.1", "it had sent nothing in 1 s", "refused silent while the server held its most");
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return madeRoom() == 10; }, 10000)) << madeRoom();
  held.clear();

  // With the session store locked by another process, fifty connects wait
  // on it for three seconds: every connection serves a request, and a new
  // one is refused, by its address.
  sqlite3* outside = nullptr;
  ASSERT_EQ(sqlite3_open(qPrintable(mInstallation.SessionDatabasePath()), &outside), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(outside, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::vector<std::unique_ptr<QSslSocket>> probes;
  for (int probe = 0; probe < 50; ++probe) {
    clsClientSession request;
    request.PlatformId = "linux";
    request.Connected = QDateTime::currentDateTimeUtc();
    const QByteArray body =
        request.NetworkEncode(mInstallation.mMessageKey, mInstallation.mClient.ClientPrivateKey).toUtf8();
    probes.push_back(Tls(port));
    probes.back()->write("POST /api/v1/connect HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text\r\nContent-Length: " +
                         QByteArray::number(body.size()) + "\r\n\r\n" + body);
    ASSERT_TRUE(probes.back()->waitForBytesWritten(5000));
  }
  // Well inside the store's wait, for the last probe to be read.
  QTest::qWait(500);
  // The system completes the connection before the server takes it, and
  // the server may reset it before a socket of Qt's sees it connected. It
  // starts its hello, so that the server takes it at once.
  const int refused = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(refused, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
  ASSERT_EQ(::send(refused, "\x16", 1, MSG_NOSIGNAL), 1);
  sockaddr_in local{};
  socklen_t length = sizeof local;
  ::getsockname(refused, reinterpret_cast<sockaddr*>(&local), &length);
  const QByteArray refusal = "refused 127.0.0.1 port " + QByteArray::number(ntohs(local.sin_port)) +
                             ": all of the 50 connections the server holds at once are serving requests";
  const QByteArray log = mInstallation.ServerLog(refusal);
  EXPECT_TRUE(log.contains(refusal)) << log.constData();
  const timeval wait{5, 0};
  ::setsockopt(refused, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  char byte = 0;
  EXPECT_LE(::recv(refused, &byte, 1, 0), 0) << "the refused connection ends";
  ::close(refused);
  for (auto& probe : probes) EXPECT_TRUE(Exchange(*probe, {}) == 503);
  sqlite3_exec(outside, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(outside);
  EveryLineNamesItsPeer(mInstallation.ServerLog());
}

TEST_F(EnterpriseServerTest, AConnectWaitingOnALockedSessionStoreIsAnsweredInTimeAndTheProbeTellsItFromAHealthyOne) {
  const quint16 port = mInstallation.StartServer();
  HttpClient http;
  http.SetTrustedCertificateFile(mInstallation.mClient.ServerCertificate);
  const QString base = QStringLiteral("https://127.0.0.1:%1/api/").arg(port);
  // A program is working.
  QStringList working;
  ASSERT_TRUE(ConnectAtOnce(port, 1, working).isEmpty());
  // Another process holds the session store's write lock (a shell on the
  // file left in a transaction, say).
  sqlite3* outside = nullptr;
  ASSERT_EQ(sqlite3_open(qPrintable(mInstallation.SessionDatabasePath()), &outside), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(outside, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  // A supervisor's probe sees a server that cannot serve.
  EXPECT_EQ(http.Get(base + "v1/ping").StatusCode, 503);
  // The working program's ping is answered so within its wait, not left to
  // time out.
  const HttpResponse ping = clsEnterpriseClient::PingExchange(mInstallation.mClient, base, working.value(0),
                                                              clsEnterpriseClient::kRequestTimeoutMs);
  EXPECT_TRUE(ping.Success && ping.StatusCode == 503)
      << ping.StatusCode << (ping.TimedOut ? " timed out" : "") << ": " << ping.ErrorMessage.toStdString();
  // A program that gives up before the answer is logged all the same.
  clsClientSession request;
  request.PlatformId = "linux";
  request.Connected = QDateTime::currentDateTimeUtc();
  HttpClient impatient = http;
  impatient.SetTimeoutMs(1000);
  EXPECT_TRUE(
      impatient
          .Post(base + "v1/connect",
                request.NetworkEncode(mInstallation.mMessageKey, mInstallation.mClient.ClientPrivateKey).toUtf8(),
                "text")
          .TimedOut);
  // Programs starting meanwhile are told, well before their connect
  // timeout runs out.
  QElapsedTimer clock;
  clock.start();
  QStringList sessions;
  const QStringList failures = ConnectAtOnce(port, 20, sessions);
  EXPECT_LT(clock.elapsed(), clsEnterpriseClient::kConnectTimeoutMs);
  EXPECT_TRUE(sessions.isEmpty());
  EXPECT_EQ(failures.size(), 20);
  for (const QString& failure : failures) {
    EXPECT_EQ(failure,
              "The server is not allowing connections from any clients at this time. Please try connecting again "
              "later.");
  }
  const QByteArray locked = "the session store was locked by another process for 3 s";
  const auto failedConnects = [&] {
    return Accounted(mInstallation.ServerLog(), "127.0.0.1", "POST \"/api/v1/connect\": " + locked, "failed requests");
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return failedConnects() == 21; }, 10000)) << failedConnects();
  const QByteArray log = mInstallation.ServerLog();
  const QByteArray pingLocked = "the session store was locked by another process for 1.5 s";
  EXPECT_TRUE(log.contains("GET \"/api/v1/ping\": " + pingLocked + ": it takes no write: database is locked"))
      << log.constData();
  EXPECT_TRUE(log.contains("GET \"/api/v1/ping?session-id=" + working.value(0).left(4).toUtf8() +
                           "...\": " + pingLocked + ": "))
      << log.constData();
  EXPECT_FALSE(log.contains(working.value(0).toUtf8())) << log.constData();
  EveryLineNamesItsPeer(log);

  // Once it is free the probe is answered as ever, without a line, and
  // programs get in.
  sqlite3_exec(outside, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(outside);
  EXPECT_EQ(http.Get(base + "v1/ping").StatusCode, 401);
  ProgramIsServed(port);
  EXPECT_EQ(mInstallation.ServerLog(), log);
}

TEST_F(EnterpriseServerTest, AFloodOfConnectionsNeverLocksOutAPracticeStartingAtOnceAndItsLogStaysShort) {
  const struct {
    const char* what;
    rlim_t files;
    std::vector<quint32> flooders;
    int programs;
    LoopbackFlood::Kind kind = LoopbackFlood::Kind::Silent;
  } cases[] = {
      // 192 connections held at once, 136. Held, not closed oldest first:
      // the system holds a silent connection a second before the server
      // takes it, and one closed within it never reaches the server. The
      // programs' address has also its own ports only, each closed one held
      // a minute.
      {"two machines flood",
       256,
       {LoopbackFlood::Loopback(2), LoopbackFlood::Loopback(3)},
       100,
       LoopbackFlood::Kind::Holding},
      {"the programs' own machine floods", 256, {LoopbackFlood::Loopback(1)}, 30, LoopbackFlood::Kind::Holding},
      {"more programs at once than the server holds", 200, {}, 200},
  };
  for (const auto& c : cases) {
    QElapsedTimer clock;
    clock.start();
    const quint16 port = mInstallation.StartServer(c.files);
    // Each flooder alone holds more connections than the server.
    LoopbackFlood flood(port, c.flooders, 400, c.kind);
    if (!c.flooders.empty()) {
      EXPECT_FALSE(mInstallation.ServerLog(kAtItsMost).isEmpty()) << c.what;
    }
    QStringList sessions;
    const QStringList failures = ConnectAtOnce(port, c.programs, sessions);
    flood.Stop();
    if (kTimesHandshakes) {
      EXPECT_TRUE(failures.isEmpty()) << c.what << ": " << failures.size()
                                      << " failed, first: " << failures.value(0).toStdString();
      EXPECT_EQ(sessions.size(), c.programs) << c.what;
    }

    const QByteArray log = mInstallation.ServerLog();
    EveryLineNamesItsPeer(log);
    // A flooder's lines: a few whole ones a minute, then one a second that
    // counts the rest.
    const qint64 seconds = clock.elapsed() / 1000 + 2;
    for (const quint32 flooder : c.flooders) {
      const QByteArray address = QHostAddress(flooder).toString().toLatin1();
      const QList<QByteArray> lines = LogLines(log);
      const auto whole = std::count_if(lines.begin(), lines.end(), [&](const QByteArray& line) {
        return line.startsWith("closed " + address + " port ");
      });
      const auto summaries = std::count_if(lines.begin(), lines.end(),
                                           [&](const QByteArray& line) { return line.startsWith(address + ": "); });
      EXPECT_LE(whole, 30 * (seconds / 60 + 1)) << c.what;
      EXPECT_LE(summaries, seconds) << c.what;
    }
    mInstallation.StopServer();
  }
}

TEST_F(EnterpriseServerTest, AnAddressThatReadsNoReplyHoldsNoRoomThePracticeGetsInAndTheProbeAnswers) {
  const struct {
    const char* what;
    LoopbackFlood::Kind kind;
    qint64 requestBytes;
    QByteArray text, kind_;
  } cases[] = {
      {"a tiny window, a megabyte of requests each", LoopbackFlood::Kind::StallingTinyWindow, 1024 * 1024,
       "ahead of its replies", "closed for sending too far ahead of its replies"},
      {"the system's window, a megabyte of requests each", LoopbackFlood::Kind::Stalling, 1024 * 1024,
       "ahead of its replies", "closed for sending too far ahead of its replies"},
      // Within what a peer may send ahead: the replies it never takes hold
      // its connections, which make room.
      {"a tiny window, 16 KB of requests each", LoopbackFlood::Kind::StallingTinyWindow, 16 * 1024, "room was made",
       "closed to make room"},
  };
  HttpClient http;
  http.SetTrustedCertificateFile(mInstallation.mClient.ServerCertificate);
  for (const auto& c : cases) {
    // 136 connections held at once; the flood holds 480. A connection whose
    // replies are not taken goes within the request time, so a flood slowed
    // by a loaded machine still holds more than the server while it opens
    // 14 a second.
    const quint16 port = mInstallation.StartServer(200);
    const auto pid = qint64(mInstallation.mServer->processId());
    const qint64 base = MemoryKb(pid, "VmRSS:");
    LoopbackFlood flood(port, {LoopbackFlood::Loopback(2)}, 60, c.kind, 8, c.requestBytes);
    // The practice comes once the server has acted on the flood.
    const auto acted = [&] { return Accounted(mInstallation.ServerLog(), "127.0.0.2", c.text, c.kind_); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return flood.Opened() >= 480 && acted() > 0; }, kLoadMarginMs))
        << c.what << ": " << flood.Opened() << " opened; " << mInstallation.ServerLog().left(4000).constData();

    QStringList sessions;
    const QStringList failures = ConnectAtOnce(port, 50, sessions);
    EXPECT_TRUE(failures.isEmpty()) << c.what << ": " << failures.size()
                                    << " failed, first: " << failures.value(0).toStdString();
    EXPECT_EQ(http.Get(QStringLiteral("https://127.0.0.1:%1/api/v1/ping").arg(port)).StatusCode, 401) << c.what;
    flood.Stop();

    EveryLineNamesItsPeer(mInstallation.ServerLog());
    // What the flood's connections held goes back once they are closed.
    // AddressSanitizer's allocator keeps freed memory in quarantine, so a
    // sanitized server's size says nothing of it.
    if (!kSanitizedAllocator) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return MemoryKb(pid, "VmRSS:") < base + 16 * 1024; }, 10000))
          << c.what << ": " << base << " kB at the start, " << MemoryKb(pid, "VmRSS:") << " kB after";
    }
    mInstallation.StopServer();
  }
}

TEST_F(EnterpriseServerTest, AHandshakeFloodOnTwoCoresMakesRoomForThePracticeNeverThePracticeForIt) {
  // The server on two cores, its threads sized to them, holding 192
  // connections; the flood ends TLS handshakes as fast as it can and resets
  // them, more at once than the server holds, so that the server is always
  // behind: a program's connection waits on the server, never stalls. (The
  // programs here share one address: a flood spread thinner than them
  // would make theirs the address holding the most.)
  const struct {
    const char* what;
    std::vector<quint32> flooders;
    size_t threads;
    int maxClients;
  } cases[] = {
      {"one broken machine", {LoopbackFlood::Loopback(2)}, 1000, 0},
      {"one broken machine, the server at its most clients", {LoopbackFlood::Loopback(2)}, 300, 50},
  };
  for (const auto& c : cases) {
    QSettings(mInstallation.ServerSettingsPath(), QSettings::IniFormat).setValue("Server/MaxClients", c.maxClients);
    const quint16 port = mInstallation.StartServer(256, 2);
    LoopbackFlood flood(port, c.flooders, 0, LoopbackFlood::Kind::Handshaking, c.threads);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mInstallation.ServerLog(kAtItsMost).isEmpty(); }, kLoadMarginMs))
        << c.what;
    // Twice: the second practice while the flood holds the server.
    for (const int round : {1, 2}) {
      QStringList sessions;
      const QStringList failures = ConnectAtOnce(port, 50, sessions);
      if (kTimesHandshakes) {
        EXPECT_TRUE(failures.isEmpty()) << c.what << ", round " << round << ": " << failures.size()
                                        << " failed, first: " << failures.value(0).toStdString();
      }
    }
    flood.Stop();
    const QByteArray log = mInstallation.ServerLog();
    // The programs' machine made room for nobody: none of its connections
    // closed but one that had sent nothing yet (a sanitized program may
    // keep the server waiting in its handshake long enough to go), and
    // never one whose request was served.
    const QByteArray programs = ButThoseThatSentNothing(LinesOfPeers(log, {"127.0.0.1 port ", "127.0.0.1: "}));
    if (kTimesHandshakes) {
      EXPECT_EQ(Accounted(programs, "127.0.0.1", "room was made", "closed to make room"), 0)
          << c.what << programs.constData();
    }
    EXPECT_FALSE(log.contains("its request was being served")) << c.what;
    EveryLineNamesItsPeer(log);
    mInstallation.StopServer();
  }
}

TEST_F(EnterpriseServerTest, ABrokenMachinesHandshakeFloodOnTwoCoresLetsEveryProgramIn) {
  // Sized for the server as it is built: a sanitized one ends each TLS
  // handshake several times slower, and these floods would measure that
  // alone. The plain run measures them.
  if (kSanitizedAllocator) GTEST_SKIP() << "a sanitized server's handshakes are several times slower";
  // The server on two cores, its threads sized to them, with its own limit
  // of connections; 3,000 threads end TLS handshakes and reset them, about
  // as many a second as the server can make. The practice connects a few
  // seconds into the flood, twice.
  const struct {
    const char* what;
    std::vector<quint32> flooders;
    bool ownMachines;
  } cases[] = {
      {"one broken machine, each program on its own", {LoopbackFlood::Loopback(2)}, true},
      {"one broken machine, the programs behind one address", {LoopbackFlood::Loopback(2)}, false},
      {"twenty broken machines", LoopbackFlood::Loopbacks(2, 20), true},
      {"three thousand broken machines", LoopbackFlood::Loopbacks(2, 3000), true},
  };
  for (const auto& c : cases) {
    const quint16 port = mInstallation.StartServer(0, 2);
    LoopbackFlood flood(port, c.flooders, 0, LoopbackFlood::Kind::Handshaking, 3000);
    // The server holds its most, and the flood goes on a while.
    EXPECT_FALSE(mInstallation.ServerLog(kAtItsMost).isEmpty()) << c.what;
    QTest::qWait(3000);
    for (const int round : {1, 2}) {
      QStringList sessions;
      const QStringList failures = ConnectAtOnce(port, 50, sessions, c.ownMachines);
      EXPECT_TRUE(failures.isEmpty()) << c.what << ", round " << round << ": " << failures.size()
                                      << " failed, first: " << failures.value(0).toStdString();
    }
    flood.Stop();
    // No program's connection made room for the flood, but one that had
    // sent nothing yet.
    const QByteArray log = mInstallation.ServerLog();
    EXPECT_EQ(ButThoseThatSentNothing(LinesOfPeers(log, {"127.1.", "127.0.0.1 ", "127.0.0.1: "})), QByteArray())
        << c.what;
    EveryLineNamesItsPeer(log);
    mInstallation.StopServer();
  }
}

TEST_F(EnterpriseServerTest, FloodsSpreadOverManyAddressesNeitherCloseNorStarveThePracticesSessions) {
  // The server on four cores at its most connections; floods that never
  // end a request, from many addresses or one, open connections as fast
  // as they can. The practice, behind one address, connects and pings.
  // A dripping connection lives at most a request's time, each after a
  // whole TLS handshake: on a loaded machine a flood ends too few of them
  // to hold a thousand at once, so against those floods the server may
  // open 400 files (336 connections).
  const struct {
    const char* what;
    std::vector<quint32> addresses;
    LoopbackFlood::Kind kind;
    size_t held;
    rlim_t files;
  } cases[] = {
      {"silent, from five hundred addresses", LoopbackFlood::Loopbacks(2, 500), LoopbackFlood::Kind::Silent, 500, 0},
      {"silent, from a hundred addresses", LoopbackFlood::Loopbacks(2, 100), LoopbackFlood::Kind::Silent, 500, 0},
      {"a byte a second, from three hundred addresses", LoopbackFlood::Loopbacks(2, 300), LoopbackFlood::Kind::Dripping,
       190, 400},
      {"a byte a second, from one address", {LoopbackFlood::Loopback(2)}, LoopbackFlood::Kind::Dripping, 190, 400},
  };
  for (const auto& c : cases) {
    const quint16 port = mInstallation.StartServer(c.files, 4);
    LoopbackFlood flood(port, c.addresses, c.held, c.kind, 8);
    EXPECT_FALSE(mInstallation.ServerLog(kAtItsMost).isEmpty()) << c.what;
    QStringList sessions;
    const QStringList failures = ConnectAtOnce(port, 50, sessions);
    EXPECT_TRUE(failures.isEmpty()) << c.what << ": " << failures.size()
                                    << " failed, first: " << failures.value(0).toStdString();
    // Before its first reply the practice's machine is one address among
    // many: a connect may make room and try again. Once served, none of its
    // connections does.
    const qsizetype connected = mInstallation.ServerLog().size();
    const ProgramPings pings = ProgramPings::Together(
        mInstallation.mClient.ServerCertificate, QStringLiteral("https://127.0.0.1:%1/api/").arg(port), sessions, 5);
    // None is closed. On a loaded machine one may time out now and then,
    // never so many in a row that its program would announce the server lost.
    EXPECT_TRUE(pings.NotTimedOut.isEmpty())
        << c.what << ": " << pings.NotTimedOut.size() << " of " << sessions.size() * 5
        << " pings failed, first: " << pings.NotTimedOut.value(0).toStdString();
    EXPECT_LT(pings.MostFailedInARow, clsEnterpriseClient::kFailedPingsToQuit)
        << c.what << ": " << pings.Failures.size() << " of " << sessions.size() * 5
        << " pings failed, first: " << pings.Failures.value(0).toStdString();
    flood.Stop();
    const QByteArray log = mInstallation.ServerLog();
    const QByteArray programs = LinesOfPeers(log.mid(connected), {"127.0.0.1 port ", "127.0.0.1: "});
    EXPECT_EQ(Accounted(programs, "127.0.0.1", "room was made", "closed to make room"), 0)
        << c.what << programs.left(2000).constData();
    EXPECT_FALSE(log.contains("connections the server holds at once are serving requests")) << c.what;
    EveryLineNamesItsPeer(log);
    mInstallation.StopServer();
  }
}

TEST_F(EnterpriseServerTest, ABrokenMachineOnThePracticesOwnAddressesAmidFloodsFromOthersKeepsNoProgramOut) {
  // Sized for the server as it is built: a sanitized one ends each TLS
  // handshake several times slower, and these floods would measure that
  // alone. The plain run measures them.
  if (kSanitizedAllocator) GTEST_SKIP() << "a sanitized server's handshakes are several times slower";
  // The server on four cores at its most connections. A broken machine
  // shares the programs' addresses (their router's, or each program's own)
  // amid floods from other addresses (LoopbackFlood::BesideABrokenMachine):
  // busy, with connections that never speak and handshakes reset, or one
  // that ends handshakes one at a time. Then no broken machine: strangers'
  // TLS hellos that never go on hold the server. Then a busy broken machine
  // behind the router amid those hellos, at nine: the programs were last
  // served before the server restarted. Then a brand-new server that
  // strangers' silent connections and hellos have held a while when a busy
  // broken machine behind the programs' router comes. Then a brand-new
  // server held by strangers' begun hellos, with a port scanner behind the
  // programs' router. Last, a brand-new server of few files held by
  // strangers trickling requests, with a machine asking refused pings
  // behind the programs' router. Then, at nine, programs each on a machine
  // of its own, served yesterday as was their router, behind which a broken
  // machine sends TLS hellos and never goes on: gone once answered, or held
  // until the server closes them; amid those, machines never served connect
  // and a supervisor probes.
  std::vector<quint32> programsOwn;
  for (quint32 program = 0; program < 50; ++program) programsOwn.push_back(LocalAddress::Machine(program));
  const struct {
    const char* what;
    std::vector<quint32> broken;
    bool ownMachines;
    LoopbackFlood::Broken shape;
    bool servedBeforeARestart = false;
    // The files the server may open; 0, as many as the system lets it.
    rlim_t files = 0;
    // Then machines the server never served (a consultant's new one, a
    // supervisor's) connect and probe.
    bool newMachines = false;
  } cases[] = {
      {"behind the programs' one address", {LoopbackFlood::Loopback(1)}, false, LoopbackFlood::Broken::Busy},
      {"on each program's machine", programsOwn, true, LoopbackFlood::Broken::Busy},
      {"one handshake at a time, behind the programs' one address",
       {LoopbackFlood::Loopback(1)},
       false,
       LoopbackFlood::Broken::Alone},
      {"none, the programs each on a machine of its own amid strangers' hellos", {}, true, LoopbackFlood::Broken::None},
      {"busy ending handshakes behind the programs' one address amid strangers' hellos, at nine",
       {LoopbackFlood::Loopback(1)},
       false,
       LoopbackFlood::Broken::AmidHellos,
       true},
      {"busy behind the programs' one address, never served, after strangers' silent connections and hellos",
       {LoopbackFlood::Loopback(1)},
       false,
       LoopbackFlood::Broken::AfterStrangers},
      {"a port scanner behind the programs' one address, never served, amid strangers' begun hellos",
       {LoopbackFlood::Loopback(1)},
       false,
       LoopbackFlood::Broken::Scanned},
      {"refused pings behind the programs' one address, never served, amid strangers' trickled requests",
       {LoopbackFlood::Loopback(1)},
       false,
       LoopbackFlood::Broken::AmidTrickles,
       false,
       300},
      {"hellos that never go on behind the router, the programs each on a machine of its own, at nine",
       {LoopbackFlood::Loopback(1)},
       true,
       LoopbackFlood::Broken::Greeting,
       true,
       0,
       true},
      {"hellos held behind the router, the programs each on a machine of its own, at nine",
       {LoopbackFlood::Loopback(1)},
       true,
       LoopbackFlood::Broken::HoldingHellos,
       true,
       0,
       true},
  };
  for (const auto& c : cases) {
    if (c.servedBeforeARestart) {
      // Yesterday the server served the router's address and each
      // program's machine.
      QStringList yesterdays;
      const quint16 yesterday = mInstallation.StartServer(0, 4);
      EXPECT_TRUE(ConnectAtOnce(yesterday, 1, yesterdays).isEmpty()) << c.what;
      if (c.ownMachines) {
        EXPECT_TRUE(ConnectAtOnce(yesterday, 50, yesterdays, true).isEmpty()) << c.what;
      }
      mInstallation.StopServer();
    }
    const quint16 port = mInstallation.StartServer(c.files, 4);
    const auto floods = LoopbackFlood::BesideABrokenMachine(port, c.broken, c.shape);
    EXPECT_FALSE(mInstallation.ServerLog(kAtItsMost).isEmpty()) << c.what;
    QTest::qWait(3000);
    for (const int round : {1, 2}) {
      QStringList sessions;
      const QStringList failures = ConnectAtOnce(port, 50, sessions, c.ownMachines);
      EXPECT_TRUE(failures.isEmpty()) << c.what << ", round " << round << ": " << failures.size()
                                      << " failed, first: " << failures.value(0).toStdString();
      // Each session pings as its program does, from one of the programs'
      // machines. The broken machine's new connections are as good as any
      // of theirs: a ping may fail now and then, never so many in a row
      // that a program would announce the server lost.
      const ProgramPings pings =
          ProgramPings::AsThePrograms(mInstallation.mClient, QStringLiteral("https://127.0.0.1:%1/api/").arg(port),
                                      sessions, 6, c.ownMachines ? programsOwn : std::vector<quint32>{});
      EXPECT_LT(pings.MostFailedInARow, clsEnterpriseClient::kFailedPingsToQuit)
          << c.what << ", round " << round << ": " << pings.Failures.size() << " of " << sessions.size() * 6
          << " pings failed, first: " << pings.Failures.value(0).toStdString();
    }
    if (c.newMachines) {
      // The broken machine holds the server behind the router, which is
      // the practice's: a machine never served gets room of it too.
      QStringList sessions;
      const QStringList failures = ConnectAtOnce(port, 5, sessions, true, 200);
      EXPECT_TRUE(failures.isEmpty()) << c.what << ", new machines: " << failures.size()
                                      << " failed, first: " << failures.value(0).toStdString();
      std::thread([&] {
        const LocalAddress supervisors(LocalAddress::Machine(300));
        HttpClient http;
        http.SetTrustedCertificateFile(mInstallation.mClient.ServerCertificate);
        for (int probe = 0; probe < 6; ++probe) {
          const int status = http.Get(QStringLiteral("https://127.0.0.1:%1/api/v1/ping").arg(port)).StatusCode;
          EXPECT_EQ(status, 401) << c.what << ", the supervisor's probe " << probe;
          std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
      }).join();
    }
    EveryLineNamesItsPeer(mInstallation.ServerLog());
    mInstallation.StopServer();
  }
}

TEST_F(EnterpriseServerTest, AFloodFromManyAddressesKeepsTheWholeLogShortAndAProgramsRefusalWhole) {
  // 192 connections held at once; a thousand addresses, none past its own
  // lines of a minute, hold 400 that never speak, each opened again once
  // the server closed it.
  const quint16 port = mInstallation.StartServer(256);
  QElapsedTimer clock;
  clock.start();
  LoopbackFlood flood(port, LoopbackFlood::Loopbacks(2, 1000), 100, LoopbackFlood::Kind::Holding, 4);
  const QByteArray counted = " more within a second, not written one by one: ";
  EXPECT_FALSE(mInstallation.ServerLog(" addresses: ").isEmpty());
  // Past the flood's share of the lines, a program's refusal is whole.
  HttpClient http;
  http.SetTrustedCertificateFile(mInstallation.mClient.ServerCertificate);
  EXPECT_EQ(http.Get(QStringLiteral("https://127.0.0.1:%1/api/v1/ping?session-id=nobody").arg(port)).StatusCode, 401);
  const QByteArray refusal = "GET \"/api/v1/ping?session-id=nobo...\": no session has this identifier";
  EXPECT_TRUE(mInstallation.ServerLog(refusal).contains("refused 127.0.0.1 port ")) << refusal.constData();
  QTest::qWait(3000);
  flood.Stop();
  QTest::qWait(1500);

  const QByteArray log = mInstallation.ServerLog();
  EveryLineNamesItsPeer(log);
  const qint64 seconds = clock.elapsed() / 1000 + 2;
  ASSERT_LT(seconds, 60);
  const QList<QByteArray> lines = LogLines(log);
  // Closed to make room, or refused without it: the flood's addresses
  // abandon the connections they open, or leave them silent.
  const auto whole = std::count_if(lines.begin(), lines.end(), [](const QByteArray& line) {
    return (line.startsWith("closed 127.") && line.contains("room was made")) ||
           (line.startsWith("refused 127.") && (line.contains("none of them silent or keeping it waiting") ||
                                                line.contains("it had sent nothing in 1 s")));
  });
  const auto summaries =
      std::count_if(lines.begin(), lines.end(), [](const QByteArray& line) { return line.startsWith("from "); });
  EXPECT_LE(whole, PeerLogLinesForTheFlood) << log.left(2000).constData();
  EXPECT_GE(summaries, 1);
  EXPECT_LE(summaries, seconds);
  // Every connection closed or refused for the flood is accounted for, whole
  // or counted.
  qint64 closed = whole;
  for (const QByteArray& line : lines) {
    if (!line.startsWith("from ")) continue;
    const QByteArray kinds = line.mid(line.indexOf(counted) + counted.size());
    for (const QByteArray& part : kinds.left(kinds.indexOf(';')).split(',')) {
      if (part.trimmed().endsWith("closed to make room") ||
          part.trimmed().endsWith("refused while the server held its most") ||
          part.trimmed().endsWith("refused silent while the server held its most")) {
        closed += part.trimmed().split(' ').first().toLongLong();
      }
    }
  }
  EXPECT_GT(closed, whole * 2) << log.left(2000).constData();
}

TEST_F(EnterpriseServerTest, IdleTlsAndProbingFromThousandsOfAddressesNeverLockOutThePracticeOrTheProbe) {
  // 536 connections held at once. Thousands of addresses, each with a
  // connection or none, like the practice's own address: idle TLS from
  // 3,000 and probing from 1,100, holding 1,200 connections together, each
  // handshake a new one's.
  const quint16 port = mInstallation.StartServer(600);
  LoopbackFlood idle(port, LoopbackFlood::Loopbacks(2, 3000), 100, LoopbackFlood::Kind::IdleTls, 8);
  std::vector<quint32> probing;
  for (quint32 n = 0; n < 1100; ++n) probing.push_back((127U << 24) | (1U << 16) | (n + 2));
  LoopbackFlood probes(port, probing, 100, LoopbackFlood::Kind::Probing, 4);
  // What matters is the server at its most, not how many the flood opened:
  // on a loaded machine its handshakes are slower, and it gets there later.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !mInstallation.ServerLog(kAtItsMost).isEmpty(); }, kLoadMarginMs))
      << idle.Opened() << " idle, " << probes.Opened() << " probing";

  // The practice connects at once, and the supervisor's probe answers on a
  // new connection each time.
  QStringList sessions;
  const QStringList failures = ConnectAtOnce(port, 50, sessions);
  EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failed, first: " << failures.value(0).toStdString();
  EXPECT_EQ(sessions.size(), 50);
  HttpClient http;
  http.SetTrustedCertificateFile(mInstallation.mClient.ServerCertificate);
  // The probe shares its address with the practice, which may hold the
  // most connections of any address while fifty connect at once: like the
  // program, it asks again when its connection was closed to make room, and
  // it is answered within a few tries.
  for (int probe = 0; probe < 5; ++probe) {
    HttpResponse answer;
    for (int attempt = 0; attempt < 5 && answer.StatusCode != 401; ++attempt) {
      answer = http.Get(QStringLiteral("https://127.0.0.1:%1/api/v1/ping").arg(port));
    }
    EXPECT_EQ(answer.StatusCode, 401) << probe << ": " << answer.ErrorMessage.toStdString();
  }
  EXPECT_GT(probes.Answered(), 0);
  idle.Stop();
  probes.Stop();
  ProgramIsServed(port);

  // The flood's connections went for room, and the log stays bounded: the
  // flood's addresses share the log's bound, while the practice's own
  // address, once served, keeps its own allowance of whole lines.
  const QByteArray log = mInstallation.ServerLog();
  EveryLineNamesItsPeer(log);
  const QList<QByteArray> lines = LogLines(log);
  const auto practices = [](const QByteArray& line) { return line.startsWith("closed 127.0.0.1 "); };
  EXPECT_LE(std::count_if(lines.begin(), lines.end(),
                          [&](const QByteArray& line) { return line.startsWith("closed 127.") && !practices(line); }),
            2 * PeerLogLinesForTheFlood);
  EXPECT_LE(std::count_if(lines.begin(), lines.end(), practices), 30);
}

TEST_F(EnterpriseServerTest, AProgramsRefusalAmidRefusedRequestsFromThousandsOfAddressesIsNamedInTheLog) {
  // The practice's machine is served before the flood: its address is a
  // program's, also once the server has started again (yesterday's).
  for (const bool restarted : {false, true}) {
    const char* what = restarted ? "served before the server started again" : "served since the server started";
    quint16 port = mInstallation.StartServer(600);
    ProgramIsServed(port);
    if (restarted) {
      mInstallation.StopServer();
      port = mInstallation.StartServer(600);
    }
    // Refused pings from 1,000 addresses, past every whole line the log has
    // for a minute.
    LoopbackFlood flood(port, LoopbackFlood::Loopbacks(2, 1000), 50, LoopbackFlood::Kind::RefusedProbing, 4);
    EXPECT_FALSE(mInstallation.ServerLog(" addresses: ").isEmpty()) << what;
    HttpClient http;
    http.SetTrustedCertificateFile(mInstallation.mClient.ServerCertificate);
    const QString base = QStringLiteral("https://127.0.0.1:%1/api/v1/").arg(port);
    // Refused as no session, or as a store too busy for it on a loaded
    // machine: either way a line of its own.
    for (const char* request : {"ping?session-id=mine", "disconnect?session-id=mine"}) {
      EXPECT_GE(http.Get(base + request).StatusCode, 400) << what << ": " << request;
      const QByteArray target = "GET \"/api/v1/" + QByteArray(request) + "\": ";
      const QList<QByteArray> lines = LogLines(mInstallation.ServerLog(target));
      const auto line =
          std::find_if(lines.begin(), lines.end(), [&](const QByteArray& it) { return it.contains(target); });
      ASSERT_NE(line, lines.end()) << what << ": " << request << mInstallation.ServerLog().right(2000).constData();
      EXPECT_TRUE(line->startsWith("refused 127.0.0.1 port ") || line->startsWith("failed 127.0.0.1 port "))
          << line->constData();
    }
    flood.Stop();
    const QByteArray log = mInstallation.ServerLog();
    EveryLineNamesItsPeer(log);
    const QList<QByteArray> lines = LogLines(log);
    // The flood's lines stay a bounded few a second.
    EXPECT_LE(std::count_if(lines.begin(), lines.end(),
                            [](const QByteArray& line) { return line.startsWith("refused 127.0.0."); }),
              2 * PeerLogLinesForTheFlood + 2)
        << what;
    mInstallation.StopServer();
  }
}
