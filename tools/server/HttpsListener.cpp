#include "server/HttpsListener.h"

#include "server/HttpsConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QSslSocket>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

// After a failure to take a connection (no file descriptor left, say) the
// listener tries again this much later, not in a loop that spins a core.
constexpr int kAcceptRetryMs = 100;
// Connections taken at one wake, so that those already held (their
// handshakes, their requests) go on between the batches of a flood.
constexpr int kAcceptsAtOnce = 64;
// Connections closed to make room whose workers have not closed them yet:
// past this many, the listener takes no more until they have, so that the
// descriptors open stay within those kept beside the connections. More
// when the process may open more files than it holds connections.
constexpr qsizetype kFewestClosing = 16;
constexpr qsizetype kMostClosing = 1024;
// Files kept for the rest of the process beside the connections and those
// closing.
constexpr qsizetype kFilesBeside = 48;
// An address's conduct counts half after this long.
constexpr qint64 kConductHalfLifeMs = 10000;
// Addresses whose conduct is kept; past it, those holding no connection
// are forgotten.
constexpr qsizetype kMostConducts = 65536;
// A flood's address: how many of its connections are looked at for a
// silent or stalled one before its oldest goes.
constexpr int kLookedAtForRoom = 32;
// Threads of connections: TLS handshakes use a core each.
constexpr int kMostWorkers = 8;
// An address a request was served for this long ago is still a practice's
// machine: its programs ping every minute.
constexpr qint64 kServedLatelyMs = 10 * 60 * 1000;
// A program takes its reply at once: a reply that waits this long for the
// peer may be closed to make room.
constexpr qint64 kSlowToTakeMs = 1000;
// The memory of closed connections goes back to the system this long after
// the last closed.
constexpr int kGiveBackAfterMs = 1000;

PeerName PeerOf(const sockaddr_storage& peer) {
  PeerName name;
  if (peer.ss_family == AF_INET) {
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(peer);
    name.Address = QHostAddress(ntohl(ipv4.sin_addr.s_addr));
    name.Port = ntohs(ipv4.sin_port);
  } else if (peer.ss_family == AF_INET6) {
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(peer);
    name.Address = QHostAddress(ipv6.sin6_addr.s6_addr);
    name.Port = ntohs(ipv6.sin6_port);
    // An IPv4 peer of a listener on IPv6 as its IPv4 address.
    bool mapped = false;
    const quint32 ipv4 = name.Address.toIPv4Address(&mapped);
    if (mapped) name.Address = QHostAddress(ipv4);
  }
  return name;
}

// Closes a descriptor with a reset: the program reads it as a connection
// to try again.
void ResetDescriptor(int descriptor) {
  const linger now{1, 0};
  ::setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &now, sizeof now);
  ::close(descriptor);
}

qint64 NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool HasLeft(int descriptor) {
  char byte = 0;
  const ssize_t peeked = ::recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  if (peeked >= 0) return peeked == 0;
  return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
}

}  // namespace

HttpsListener::HttpsListener(QSslConfiguration tls, ServerLimits limits, Handler handler, QObject* parent)
    : QObject(parent), mTls(std::move(tls)), mLimits(limits), mHandler(std::move(handler)) {
  mPool.setMaxThreadCount(qBound(2, QThread::idealThreadCount(), 16));
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
    mMostClosing =
        qBound(kFewestClosing, qsizetype(files.rlim_cur) - mLimits.MostConnections - kFilesBeside, kMostClosing);
  } else if (files.rlim_cur == RLIM_INFINITY) {
    mMostClosing = kMostClosing;
  }
  // The TLS library is made ready here, before the workers' threads use it.
  QSslSocket::supportsSsl();
  // One for a flood's, at least one for the practice's machines and one for
  // the rest.
  const int workers = qBound(3, QThread::idealThreadCount() / 2 + 1, kMostWorkers);
  for (int worker = 0; worker < workers; ++worker) mWorkers.push_back(std::make_unique<ConnectionWorker>(*this));
  mPracticeWorkers = qMax<size_t>(1, (mWorkers.size() - 1) / 2);
  mGiveBack.setSingleShot(true);
  mGiveBack.setInterval(kGiveBackAfterMs);
  connect(&mGiveBack, &QTimer::timeout, this, [] {
#if defined(__GLIBC__)
    // The allocator keeps what the pool's threads freed for itself.
    malloc_trim(0);
#endif
  });
}

HttpsListener::~HttpsListener() {
  delete mIncoming;
  mIncoming = nullptr;
  if (mListening >= 0) ::close(mListening);
  // A request still served delivers its reply through a worker.
  mPool.waitForDone();
  // Connections that closed meanwhile are deleted on their workers' threads.
  QCoreApplication::sendPostedEvents(this);
  // Each ends its connections on its own thread.
  mWorkers.clear();
}

bool HttpsListener::Listen(const QHostAddress& address, quint16 port) {
  sockaddr_storage local{};
  socklen_t length = 0;
  const bool ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
  if (ipv6) {
    auto& ipv6Address = reinterpret_cast<sockaddr_in6&>(local);
    ipv6Address.sin6_family = AF_INET6;
    ipv6Address.sin6_port = htons(port);
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    std::memcpy(&ipv6Address.sin6_addr, bytes.c, sizeof bytes.c);
    length = sizeof ipv6Address;
  } else if (address.protocol() == QAbstractSocket::IPv4Protocol) {
    auto& ipv4Address = reinterpret_cast<sockaddr_in&>(local);
    ipv4Address.sin_family = AF_INET;
    ipv4Address.sin_port = htons(port);
    ipv4Address.sin_addr.s_addr = htonl(address.toIPv4Address());
    length = sizeof ipv4Address;
  } else {
    mError = QStringLiteral("it is not an IP address");
    return false;
  }
  const int listening = ::socket(local.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listening < 0) {
    mError = qt_error_string(errno);
    return false;
  }
  const int on = 1, off = 0;
  ::setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // "::" takes IPv4 peers too.
  if (ipv6) ::setsockopt(listening, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
  if (::bind(listening, reinterpret_cast<const sockaddr*>(&local), length) != 0 ||
      ::listen(listening, mLimits.PendingConnections) != 0 ||
      ::getsockname(listening, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
    mError = qt_error_string(errno);
    ::close(listening);
    return false;
  }
  mPort = ntohs(ipv6 ? reinterpret_cast<const sockaddr_in6&>(local).sin6_port
                     : reinterpret_cast<const sockaddr_in&>(local).sin_port);
  mListening = listening;
  mIncoming = new QSocketNotifier(qintptr(listening), QSocketNotifier::Read, this);
  connect(mIncoming, &QSocketNotifier::activated, this, &HttpsListener::Accept);
  return true;
}

void HttpsListener::RunOnPool(std::function<void()> work) { mPool.start(std::move(work)); }

void HttpsListener::Accept() {
  for (int taken = 0; taken < kAcceptsAtOnce; ++taken) {
    if (mClosing.size() >= mMostClosing) {
      // Taken again once the workers have closed what was closed for room.
      mIncoming->setEnabled(false);
      mWaitingForClosing = true;
      return;
    }
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    const int descriptor =
        ::accept4(mListening, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (descriptor < 0) {
      // A connection reset while it waited to be taken is gone: no refusal.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) AcceptFailed(errno);
      return;
    }
    Take(descriptor, PeerOf(peer));
  }
}

void HttpsListener::Take(int descriptor, const PeerName& peer) {
  if (qsizetype(mById.size()) >= mLimits.MostConnections) {
    // A peer that left while it waited makes no room.
    if (HasLeft(descriptor)) {
      ::close(descriptor);
      return;
    }
    if (!MakeRoom()) {
      mLog.Write(peer.Address.toString(), QStringLiteral("refused while every connection was serving"),
                 QStringLiteral("refused ") + peer.Text() +
                     QStringLiteral(": all of the %1 connections the server holds at once are serving requests")
                         .arg(mLimits.MostConnections));
      ResetDescriptor(descriptor);
      return;
    }
  }
  // A flood's connections on the first worker, the practice's machines' on
  // theirs, the others' on the rest, each in turn: however many handshakes
  // the others ask for, a program's ping waits on none of them.
  const size_t others = mWorkers.size() - 1 - mPracticeWorkers;
  const bool practice = ServedLately(peer.Address);
  ConnectionWorker& worker = FloodsFrom(peer.Address, practice ? 0 : HeldBy(peer.Address)) ? *mWorkers.front()
                             : practice ? *mWorkers[1 + mNextPracticeWorker++ % mPracticeWorkers]
                                        : *mWorkers[1 + mPracticeWorkers + mNextWorker++ % others];
  auto* connection = new HttpsConnection(mNextId++, descriptor, peer, *this, worker);
  mByAddress[peer.Address].Open.push_back(connection);
  mById.emplace(connection->Id(), connection);
  worker.Adopt(connection);
}

bool HttpsListener::MakeRoom() {
  QSet<quint64> served;
  for (;;) {
    qsizetype held = 0;
    HttpsConnection* chosen = Choose(served, held);
    if (chosen == nullptr) return false;
    const bool closed = chosen->IsClosed();
    // One whose request went to the handler since it was chosen is passed
    // over: a request the handler serves is never closed.
    if (!closed && !chosen->ClaimForRoom()) {
      served.insert(chosen->Id());
      continue;
    }
    if (held == 0) held = HeldBy(chosen->Peer().Address);
    Forget(chosen);
    if (!closed) {
      mClosing.insert(chosen->Id(), chosen);
      chosen->Worker().MakeRoom(chosen->Id(), mLimits.MostConnections, held);
    }
    return true;
  }
}

HttpsConnection* HttpsListener::Choose(const QSet<quint64>& served, qsizetype& held) {
  // A connection that closed meanwhile made the room.
  if (mClosedUnseen > 0) {
    for (const auto& [id, connection] : mById) {
      if (!served.contains(id) && connection->IsClosed()) return connection;
    }
  }
  // A flood's address holding the most: a few of its oldest looked at for
  // one stalled or silent (a program behind the same address sends its
  // hello at once), else its oldest serving no request.
  const Connections* flood = nullptr;
  for (auto it = mByAddress.begin(); it != mByAddress.end(); ++it) {
    if ((flood == nullptr || it->Open.size() > flood->Open.size()) && FloodsFrom(it.key(), it->Open.size())) {
      flood = &*it;
    }
  }
  if (flood != nullptr) {
    HttpsConnection* oldest = nullptr;
    int looked = 0;
    for (HttpsConnection* connection : flood->Open) {
      if (served.contains(connection->Id()) || connection->Serving()) continue;
      if (oldest == nullptr) oldest = connection;
      if (connection->Stalled() || connection->SentNothing()) {
        oldest = connection;
        break;
      }
      if (++looked >= kLookedAtForRoom) break;
    }
    if (oldest != nullptr) {
      held = qsizetype(flood->Open.size());
      return oldest;
    }
  }
  // Else the oldest stalled connection, whatever its address, a practice's
  // machine's last: its worker found it the peer's turn, so that a
  // program's waiting on a busy server is none.
  HttpsConnection* stalledOfThePractice = nullptr;
  for (const auto& [id, connection] : mById) {
    if (served.contains(id) || !connection->Stalled()) continue;
    if (!ServedLately(connection->Peer().Address)) return connection;
    if (stalledOfThePractice == nullptr) stalledOfThePractice = connection;
  }
  if (stalledOfThePractice != nullptr) return stalledOfThePractice;
  // Else, of the addresses not the practice's, the one whose connections
  // serving no request have waited longest together gives its oldest: a
  // program's connection lasts milliseconds, a flood's are many or old,
  // however many addresses it spreads over and whether or not it is known
  // yet. Only then one of the practice's machine that holds the most (one of
  // the next when none of its may go): its oldest that has sent nothing yet,
  // else its oldest serving no request. Else, in the same order, the slowest
  // to take a reply. An address that holds a quarter of the server is no
  // practice's machine: its replies, however new, may go.
  const qint64 now = NowMs();
  const Connections* longest = nullptr;
  qint64 longestWaitedMs = -1;
  for (auto it = mByAddress.cbegin(); it != mByAddress.cend(); ++it) {
    if (ServedLately(it.key())) continue;
    qint64 waitedMs = -1;
    for (const HttpsConnection* connection : it->Open) {
      if (!served.contains(connection->Id()) && !connection->Serving()) {
        waitedMs = qMax<qint64>(waitedMs, 0) + (now - connection->TakenMs());
      }
    }
    if (waitedMs > longestWaitedMs) {
      longest = &*it;
      longestWaitedMs = waitedMs;
    }
  }
  if (longest != nullptr) {
    for (HttpsConnection* connection : longest->Open) {
      if (!served.contains(connection->Id()) && !connection->Serving()) {
        held = qsizetype(longest->Open.size());
        return connection;
      }
    }
  }
  const qsizetype many = QuarterOfTheServer();
  HttpsConnection* chosen = nullptr;
  std::pair<int, qsizetype> chosenStanding{-1, 0};
  int chosenRank = 0;
  for (auto it = mByAddress.cbegin(); it != mByAddress.cend(); ++it) {
    const bool practice = ServedLately(it.key());
    const qsizetype open = qsizetype(it->Open.size());
    const std::pair<int, qsizetype> standing{practice ? 0 : 1, practice ? open : 0};
    if (standing < chosenStanding) continue;
    const auto rank = [&](const HttpsConnection& connection) {
      if (served.contains(connection.Id())) return 0;
      if (!connection.Serving()) return connection.SentNothing() ? 4 : 3;
      if (connection.ReplyWaitingMs() >= kSlowToTakeMs) return 2;
      return connection.ReplyWaitingMs() >= 0 && open > many ? 1 : 0;
    };
    for (HttpsConnection* connection : it->Open) {
      const int its = rank(*connection);
      if (its == 0) continue;
      const bool better = chosen == nullptr || standing > chosenStanding || its > chosenRank ||
                          (its == chosenRank && (its <= 2 ? connection->ReplyWaitingMs() > chosen->ReplyWaitingMs()
                                                          : connection->Id() < chosen->Id()));
      if (better) {
        chosen = connection;
        chosenStanding = standing;
        chosenRank = its;
      }
    }
  }
  if (chosen != nullptr) held = HeldBy(chosen->Peer().Address);
  return chosen;
}

HttpsListener::Conduct& HttpsListener::ConductOf(const QHostAddress& address) {
  if (mConduct.size() >= kMostConducts && !mConduct.contains(address)) {
    for (auto it = mConduct.begin(); it != mConduct.end();) {
      it = mByAddress.contains(it.key()) ? std::next(it) : mConduct.erase(it);
    }
  }
  Conduct& conduct = mConduct[address];
  const qint64 now = NowMs();
  if (conduct.AtMs != 0 && now > conduct.AtMs) {
    const double kept = std::exp2(-double(now - conduct.AtMs) / double(kConductHalfLifeMs));
    conduct.Abandoned *= kept;
    conduct.Taken *= kept;
  }
  conduct.AtMs = now;
  return conduct;
}

bool HttpsListener::FloodsFrom(const QHostAddress& address, qsizetype held) {
  // However its connections went, an address holding a quarter of the
  // server is no practice's machine (its handshakes may all have been
  // closed for room before it could abandon one).
  if (held > QuarterOfTheServer()) return true;
  const auto it = mConduct.constFind(address);
  if (it == mConduct.cend()) return false;
  // Both counts halve alike, so their ratio needs no decay here; half a
  // connection abandoned left means one within the last half-life.
  return it->Abandoned >= 0.5 && it->Abandoned > 2 * it->Taken;
}

bool HttpsListener::ServedLately(const QHostAddress& address) const {
  const auto it = mConduct.constFind(address);
  return it != mConduct.cend() && it->ServedAtMs != 0 && NowMs() - it->ServedAtMs < kServedLatelyMs;
}

void HttpsListener::Forget(HttpsConnection* connection) {
  mById.erase(connection->Id());
  const auto place = mByAddress.find(connection->Peer().Address);
  if (place != mByAddress.end()) {
    std::list<HttpsConnection*>& open = place->Open;
    const auto at = std::find(open.begin(), open.end(), connection);
    if (at != open.end()) open.erase(at);
    if (open.empty()) mByAddress.erase(place);
  }
}

void HttpsListener::AcceptFailed(int error) {
  mLog.Write(QStringLiteral("the listener"), QStringLiteral("connections it could not take"),
             QStringLiteral("could not take a connection: ") + qt_error_string(error));
  // No descriptor may be left: one is freed, and the listener waits a
  // little before it takes the next.
  MakeRoom();
  mIncoming->setEnabled(false);
  QTimer::singleShot(kAcceptRetryMs, this, [this] { mIncoming->setEnabled(true); });
}

void HttpsListener::Dispatch(const HttpsConnection& connection, HttpRequest request) {
  const QString what = QString::fromLatin1(request.Method) + u' ' + ServerLog::Quoted(request.Target);
  mPool.start([this, &worker = connection.Worker(), id = connection.Id(), peer = connection.Peer(), what,
               request = std::move(request)] {
    HttpReply reply;
    try {
      reply = mHandler(request);
    } catch (const std::exception& failure) {
      reply = HttpReply::Refused(500, QString::fromLocal8Bit(failure.what()));
    }
    // A request taken is a program's: its machine's lines are kept whole.
    if (reply.Status == 200) mLog.Trust(peer.Address.toString());
    // Logged here, whether or not the peer still waits for the reply.
    if (!reply.Refusal.isEmpty()) {
      const bool failed = reply.Status >= 500;
      mLog.Write(peer.Address.toString(),
                 failed ? QStringLiteral("failed requests") : QStringLiteral("refused requests"),
                 (failed ? QStringLiteral("failed ") : QStringLiteral("refused ")) + peer.Text() +
                     QStringLiteral(": ") + what + QStringLiteral(": ") + reply.Refusal);
    }
    // The connection may have closed while its request was served.
    worker.Deliver(id, std::move(reply));
  });
}

qsizetype HttpsListener::QuarterOfTheServer() const { return qMax<qsizetype>(2, mLimits.MostConnections / 4); }

qsizetype HttpsListener::HeldBy(const QHostAddress& address) const {
  const auto it = mByAddress.constFind(address);
  return it == mByAddress.cend() ? 0 : qsizetype(it->Open.size());
}

void HttpsListener::Closed(HttpsConnection* connection) {
  --mClosedUnseen;
  if (mClosing.remove(connection->Id()) == 0) Forget(connection);
  Conduct& conduct = ConductOf(connection->Peer().Address);
  conduct.Taken += connection->RepliesTaken();
  if (connection->RequestsServed() > 0) conduct.ServedAtMs = NowMs();
  if (connection->Abandoned()) conduct.Abandoned += 1;
  // Deleted on its worker's thread.
  connection->deleteLater();
  if (mWaitingForClosing && mClosing.size() < mMostClosing && mIncoming != nullptr) {
    mWaitingForClosing = false;
    mIncoming->setEnabled(true);
    Accept();
  }
  mGiveBack.start();
}
