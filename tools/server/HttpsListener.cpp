#include "server/HttpsListener.h"

#include "server/HttpsConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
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
#include <iterator>
#include <tuple>

namespace {

// After a failure to take a connection (no file descriptor left, say) the
// listener tries again this much later, not in a loop that spins a core.
constexpr int kAcceptRetryMs = 100;
// A connection whose peer sends nothing is held by the system this long
// (TCP_DEFER_ACCEPT) before the listener takes it: a program sends its TLS
// hello at once, and a flood of connections that never speak costs the
// server one look at each a second, not one each time it closes one.
constexpr int kSystemHoldsSilentS = 1;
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
// How long a peer may keep the server waiting before its connection goes
// first for room: at a flood's address (stalled or silent); at another's,
// silent since it was taken, or stalled; at a practice's machine, silent.
constexpr qint64 kQuietAtAFloodMs = 500;
constexpr qint64 kSilentAtAStrangerMs = 1000;
constexpr qint64 kStalledAtAStrangerMs = 2000;
constexpr qint64 kQuietAtThePracticeMs = 2000;
// A connection taken this long ago may not have its peer's hello yet.
constexpr qint64 kJustTakenMs = 100;
// A program sends its request as its handshake ends: one the server has
// waited on this long since may go.
constexpr qint64 kWaitedOnThePeerMs = 300;
// The server is long behind with a connection it has not served this long
// (a program waits for a reply this long).
constexpr qint64 kBehindLongMs = 3000;
// A look for room serves this long, or until what it chose has gone.
constexpr qint64 kLookServesMs = 50;
// Kept for room at a look, from which a refusal that nothing has changed
// since stands without another look (a flood's next connections): a short
// look costs little, and a small server's newcomers are each looked for
// again.
constexpr qsizetype kKeptForALongLook = 64;
// What one look keeps, at most: a few of the connections held.
constexpr qsizetype kFewestKeptForRoom = 16;
constexpr qsizetype kMostKeptForRoom = 128;
// The ranks of what may go for room. kCrowded: at a practice's machine
// holding half the server, room for other machines only, no flood's.
enum RoomRank { kQuiet, kSilent, kFloods, kStalled, kStranger, kPractice, kCrowded, kSlowReply, kBehind };
// Threads of connections: TLS handshakes use a core each. The first for a
// flood's, then as many for a practice's machine that floods as for the
// practice's other machines, then theirs, then the rest's.
constexpr int kMostWorkers = 8;
constexpr size_t kFloodsWorker = 0;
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
  // the rest; a practice's machine that floods has as many as the others.
  const int workers = qBound(3, QThread::idealThreadCount() / 2 + 1, kMostWorkers);
  mPracticeWorkers = qMax<size_t>(1, size_t(workers - 1) / 2);
  for (size_t worker = 0; worker < size_t(workers) + mPracticeWorkers; ++worker) {
    mWorkers.push_back(std::make_unique<ConnectionWorker>(*this));
  }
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
  mSystemHoldsSilent =
      ::setsockopt(listening, IPPROTO_TCP, TCP_DEFER_ACCEPT, &kSystemHoldsSilentS, sizeof kSystemHoldsSilentS) == 0;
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
    Take(descriptor, PeerOf(peer), SilentBeforeTaken(descriptor));
  }
}

qint64 HttpsListener::SilentBeforeTaken(int descriptor) const {
  if (!mSystemHoldsSilent) return 0;
  // The system hands over a connection before its second is up only with
  // the peer's first bytes or its leaving; one with nothing to read, for
  // which the system had to answer the peer's SYN again, waited it out.
  int unread = 0;
  if (::ioctl(descriptor, FIONREAD, &unread) != 0 || unread > 0) return 0;
  tcp_info info{};
  socklen_t length = sizeof info;
  if (::getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return 0;
  return info.tcpi_total_retrans > 0 ? kSystemHoldsSilentS * 1000 : 0;
}

void HttpsListener::Take(int descriptor, const PeerName& peer, qint64 silentMs) {
  if (qsizetype(mById.size()) >= mLimits.MostConnections) {
    // A peer that left while it waited makes no room.
    if (HasLeft(descriptor)) {
      ::close(descriptor);
      return;
    }
    // Each refusal a line of its reason (the peer's part in it: spoke),
    // and a reset.
    const auto refuse = [&](const QString& kind, const QString& reason, bool spoke) {
      mLog.Write(peer.Address.toString(), kind,
                 QStringLiteral("refused ") + peer.Text() + QStringLiteral(": ") + reason, spoke);
      ResetDescriptor(descriptor);
    };
    // Built only for a refusal: most newcomers make room.
    const auto atItsMost = [this] {
      return QStringLiteral("the server holds its most connections (%1)").arg(mLimits.MostConnections);
    };
    // Nor one that has sent nothing for a second: a program's hello comes
    // at once, and closing another for it would make room for nobody.
    if (silentMs > 0) {
      refuse(QStringLiteral("refused silent while the server held its most"),
             QStringLiteral("it had sent nothing in %1 s, and ").arg(silentMs / 1000.0) + atItsMost(), false);
      return;
    }
    const bool floods = FloodsFrom(peer.Address, 0);
    const bool served = ServedLately(peer.Address);
    const auto noneWaiting = [&] {
      return atItsMost() + QStringLiteral(", none of them silent or keeping it waiting, and ");
    };
    switch (MakeRoom(floods ? (served ? Newcomer::OfAServedFlood : Newcomer::OfAFlood)
                            : (served ? Newcomer::OfThePractice : Newcomer::OfAnother),
                     peer.Address)) {
      case Room::Made: break;
      case Room::Refused:
        refuse(QStringLiteral("refused while the server held its most"),
               noneWaiting() + (floods ? QStringLiteral("this address abandons more connections than it uses")
                                       : QStringLiteral("it has been behind with each that serves no request for less "
                                                        "than 3 s")),
               false);
        return;
      case Room::Shared:
        refuse(QStringLiteral("refused while the server held its most"),
               noneWaiting() +
                   QStringLiteral("no other address holds more of them than this one (%1)").arg(HeldBy(peer.Address)),
               false);
        return;
      case Room::None:
        refuse(QStringLiteral("refused while every connection was serving"),
               QStringLiteral("all of the %1 connections the server holds at once are serving requests")
                   .arg(mLimits.MostConnections),
               true);
        return;
    }
  }
  // The practice's machines' connections on their workers, a flood's on
  // the first, the others' on the rest, each in turn: however many
  // handshakes the others ask for, a program's ping waits on none of them.
  // A practice's machine that floods (a broken one behind the router) has
  // workers of its own: its programs are kept off the floods' worker, and
  // the practice's other machines wait on none of its handshakes.
  const size_t servedFloodsFrom = kFloodsWorker + 1;
  const size_t practiceFrom = servedFloodsFrom + mPracticeWorkers;
  const size_t othersFrom = practiceFrom + mPracticeWorkers;
  const bool practice = ServedLately(peer.Address);
  const bool floods = FloodsFrom(peer.Address, HeldBy(peer.Address));
  const size_t at = practice ? (floods ? servedFloodsFrom : practiceFrom) + mNextPracticeWorker++ % mPracticeWorkers
                    : floods ? kFloodsWorker
                             : othersFrom + mNextWorker++ % (mWorkers.size() - othersFrom);
  ConnectionWorker& worker = *mWorkers[at];
  auto* connection = new HttpsConnection(mNextId++, descriptor, peer, *this, worker, silentMs);
  mByAddress[peer.Address].Open.push_back(connection);
  mById.emplace(connection->Id(), connection);
  ++mRoomChanges;
  worker.Adopt(connection);
}

HttpsListener::Room HttpsListener::MakeRoom(Newcomer newcomer, const QHostAddress& address) {
  QSet<quint64> served;
  for (;;) {
    bool refused = false;
    bool fairShare = false;
    int rank = -1;
    HttpsConnection* chosen = Choose(served, newcomer, address, refused, fairShare, rank);
    if (chosen == nullptr) return refused ? (fairShare ? Room::Shared : Room::Refused) : Room::None;
    const bool closed = chosen->IsClosed();
    // One whose request went to the handler since it was chosen is passed
    // over: a request the handler serves is never closed.
    if (!closed && !chosen->ClaimForRoom()) {
      served.insert(chosen->Id());
      continue;
    }
    const qsizetype held = HeldBy(chosen->Peer().Address);
    // A peer that answered the server's part of its handshake or request
    // with nothing for seconds gave up on it as surely as one that left:
    // a program stalls so only on a machine long starved. A practice's
    // machine is spared, as its programs ping only once a minute.
    if (!closed && rank == kQuiet && !chosen->SentNothing() && !ServedLately(chosen->Peer().Address)) {
      ConductOf(chosen->Peer().Address).Abandoned += 1;
    }
    Forget(chosen);
    if (!closed) {
      mClosing.insert(chosen->Id(), chosen);
      chosen->Worker().MakeRoom(chosen->Id(), mLimits.MostConnections, held);
    }
    return Room::Made;
  }
}

HttpsConnection* HttpsListener::Choose(const QSet<quint64>& served, Newcomer newcomer, const QHostAddress& address,
                                       bool& refused, bool& fairShare, int& rank) {
  qsizetype held = -1;
  // A connection that closed meanwhile made the room.
  {
    const std::lock_guard<std::mutex> lock(mClosedUnseenLock);
    for (const quint64 id : mClosedUnseen) {
      const auto it = mById.find(id);
      if (it != mById.end() && !served.contains(id)) return it->second;
    }
  }
  // Refused as the last from its address was, if nothing changed since.
  const bool lookDue = mForRoom.empty() || NowMs() - mLookedForRoomAtMs >= kLookServesMs;
  if (!lookDue && served.isEmpty() && mNoRoom && mNoRoom->AtChange == mRoomChanges && mNoRoom->Of == newcomer &&
      mNoRoom->Address == address) {
    refused = mNotServing > 0;
    fairShare = mNoRoom->Shared;
    return nullptr;
  }
  // What the last look chose, each looked at again: what it did since may
  // keep it. The best are last; one the new connection may not take stays
  // for the next.
  for (bool lookedNow = false;;) {
    if (mForRoom.empty() || NowMs() - mLookedForRoomAtMs >= kLookServesMs) {
      if (lookedNow) break;
      LookForRoom();
      lookedNow = true;
    }
    for (auto at = mForRoom.size(); at-- > 0;) {
      const ForRoom next = mForRoom[at];
      // Looked at only when it may be taken (what is asked of a connection
      // costs the system a call).
      if (!MayTake(newcomer, next.Rank)) {
        // A flood's new connection takes only the best ranks, the last.
        if (newcomer == Newcomer::OfAFlood) break;
        continue;
      }
      const auto it = mById.find(next.Id);
      // A crowded machine's own programs may be among what it holds.
      if (next.Rank == kCrowded && it != mById.end() && it->second->Peer().Address == address) continue;
      if (it != mById.end() && next.Rank != kQuiet && next.Rank != kSilent && newcomer != Newcomer::OfThePractice) {
        const QHostAddress& holder = it->second->Peer().Address;
        // A flood's room only at another address that is no practice's
        // machine; a flood's newcomer takes none of its own address's nor
        // of a practice's machine.
        const bool floods = newcomer == Newcomer::OfAFlood || next.Rank == kFloods;
        // But a practice's machine holding half the server (its broken one's
        // hellos) gives one that floods not the room of its flood's too, as
        // of its crowd's: a machine never served gets in amid it.
        if (floods && (holder == address || (ServedLately(holder) && !(newcomer == Newcomer::OfAnother &&
                                                                       HeldBy(holder) > MostHeldBy(holder))))) {
          continue;
        }
        // Nor another's of a practice's machine's that keeps the server
        // waiting less than it would be quiet: a program slow in its
        // handshake on a loaded machine, served once its peer goes on.
        if (newcomer == Newcomer::OfAnother && (next.Rank == kStalled || next.Rank == kPractice) &&
            ServedLately(holder) && HeldBy(holder) <= MostHeldBy(holder) &&
            it->second->QuietMs(NowMs()) < kQuietAtThePracticeMs) {
          continue;
        }
        // Of one the server works for, only an address holding more than
        // the newcomer's gives room to one not the practice's: however
        // fast one address opens connections, another's get their share, a
        // practice's router before its first program is served (also with
        // a broken machine or a port scanner behind it) included.
        if (holder != address && newcomer != Newcomer::OfAServedFlood && !address.isNull()) {
          if (held < 0) held = HeldBy(address);
          if (HeldBy(holder) <= held) {
            fairShare = true;
            continue;
          }
        }
      }
      mForRoom.erase(mForRoom.begin() + qsizetype(at));
      ++mRoomChanges;
      if (it == mById.end() || served.contains(next.Id) ||
          !(it->second->IsClosed() || StillForRoom(*it->second, next.Rank))) {
        continue;
      }
      rank = next.Rank;
      return it->second;
    }
    if (lookedNow || !mForRoom.empty()) break;
  }
  // None may go: refused, unless every connection serves a request.
  refused = mNotServing > 0;
  if (served.isEmpty() && KeptForRoom() >= kKeptForALongLook) {
    mNoRoom = NoRoom{mRoomChanges, address, newcomer, fairShare};
  }
  return nullptr;
}

bool HttpsListener::MayTake(Newcomer newcomer, int rank) {
  switch (newcomer) {
    // A flood's new connection takes the room of one that keeps the server
    // waiting or has sent nothing, and of no other flood's: of its own
    // address's others, the programs' behind the same router may be. Of a
    // stranger's, only one stalled on its peer at an address holding more
    // than its own, no practice's machine (Choose): one the server is
    // behind with may be a program's on a machine of its own.
    case Newcomer::OfAFlood: return rank == kQuiet || rank == kSilent || rank == kStalled;
    // A practice's machine that floods by its conduct (a broken one behind
    // the practice's router) takes no room of its own address's nor of
    // the practice's other machines (Choose keeps a flood's of those).
    case Newcomer::OfAServedFlood: return rank != kPractice && rank != kCrowded && rank != kBehind;
    // Only the practice's takes the room of one the server is behind with
    // (of another machine's: Choose).
    case Newcomer::OfThePractice: return true;
    // Another's takes one neither quiet nor silent only at an address that
    // holds more than its own (Choose): a crowded machine's too, so that a
    // machine never served (a supervisor's, a consultant's new one) gets in
    // amid a broken machine's flood behind the router, which keeps half
    // the server for its programs.
    case Newcomer::OfAnother: return rank != kBehind;
  }
  return false;
}

bool HttpsListener::MayGoForRoom(const HttpsConnection& connection, qint64 now) {
  // One the server is behind with (its hello unread, its handshake under
  // way) is a program's as likely as a flood's: closing it wastes what was
  // done for it, and a flood's next connections would close the next. Only
  // one it has long been behind with goes; one that waits on its peer, or
  // has sent nothing since a moment after it was taken, may.
  const qint64 age = now - connection.ConnectedMs();
  if (connection.SentNothing()) return age >= kJustTakenMs;
  return connection.WaitedOnThePeerMs(now) >= kWaitedOnThePeerMs || age >= kBehindLongMs;
}

bool HttpsListener::StillForRoom(const HttpsConnection& connection, int rank) const {
  const qint64 now = NowMs();
  switch (rank) {
    case kQuiet: return connection.QuietMs(now) >= 0;
    case kSilent: return connection.SentNothing();
    case kStalled: return connection.Stalled();
    case kSlowReply: return connection.ReplyWaitingMs() >= 0;
    case kFloods:
    case kCrowded:
    case kBehind: return !connection.Serving();
    default: return !connection.Serving() && MayGoForRoom(connection, now);
  }
}

void HttpsListener::LookForRoom() {
  const qint64 now = NowMs();
  mLookedForRoomAtMs = now;
  mForRoom.clear();
  ++mRoomChanges;
  mNotServing = 0;
  // (rank, then within it: the lower first) for each that may go.
  using Key = std::tuple<int, qint64, qint64, qint64, qint64>;
  std::vector<std::pair<Key, quint64>> found;
  found.reserve(mById.size());
  const qsizetype many = QuarterOfTheServer();
  for (auto it = mByAddress.cbegin(); it != mByAddress.cend(); ++it) {
    const qsizetype open = qsizetype(it->Open.size());
    // A practice's machine, unless it floods by its conduct: then a broken
    // one shares its address, and its flood's room goes after the others'
    // floods', as its programs' connections are among it.
    const bool served = ServedLately(it.key());
    const bool floodsByConduct = FloodsFrom(it.key(), 0);
    const bool floods = floodsByConduct || (!served && open > many);
    const bool practice = !floods && served;
    const bool servedFlood = floods && served;
    // A practice's machine holding half the server may have a broken one
    // behind it (its hellos unread, the server behind with each): other
    // machines that flood not may take their room, as its programs there,
    // for whom it is as before, might be many at once.
    const bool crowded = practice && open > MostHeldBy(it.key());
    const int standing = floods ? 0 : practice ? 2 : 1;
    qint64 waitedTogether = 0;
    if (!floods && !practice) {
      for (const HttpsConnection* connection : it->Open) {
        if (!connection->Serving()) waitedTogether += now - connection->ConnectedMs();
      }
    }
    for (const HttpsConnection* connection : it->Open) {
      const qint64 taken = connection->ConnectedMs();
      const qint64 age = now - taken;
      if (connection->Serving()) {
        const qint64 waiting = connection->ReplyWaitingMs();
        if (waiting >= kSlowToTakeMs || (waiting >= 0 && open > many)) {
          found.push_back(
              {{kSlowReply, practice ? 1 : 0, waiting >= kSlowToTakeMs ? 0 : 1, -waiting, 0}, connection->Id()});
        }
        continue;
      }
      ++mNotServing;
      const qint64 quietMs = connection->QuietMs(now);
      const bool silent = quietMs >= 0 && connection->SentNothing();
      const bool stalled = quietMs >= 0 && !silent;
      // Elsewhere than at a flood's address, one stalled in its handshake
      // or request a moment may be a program starved on a loaded machine.
      const bool quiet = floods ? quietMs >= kQuietAtAFloodMs
                         : practice
                             ? silent && age >= kQuietAtThePracticeMs
                             : (silent && age >= kSilentAtAStrangerMs) || (stalled && quietMs >= kStalledAtAStrangerMs);
      if (quiet) {
        found.push_back({{kQuiet, standing, taken, 0, 0}, connection->Id()});
      } else if (silent && !practice && age >= kJustTakenMs) {
        // Nothing was done for it yet.
        found.push_back({{kSilent, standing, taken, 0, 0}, connection->Id()});
      } else if (floods) {
        found.push_back({{kFloods, servedFlood ? 1 : 0, -open, silent ? 0 : 1, taken}, connection->Id()});
      } else if (stalled) {
        found.push_back({{kStalled, practice ? 1 : 0, taken, 0, 0}, connection->Id()});
      } else if (MayGoForRoom(*connection, now)) {
        if (practice) {
          found.push_back({{kPractice, -open, silent ? 0 : 1, taken, 0}, connection->Id()});
        } else {
          found.push_back({{kStranger, -waitedTogether, taken, 0, 0}, connection->Id()});
        }
      } else if (!practice) {
        // For a connection of the practice's, whose requests are served.
        found.push_back({{kBehind, -waitedTogether, taken, 0, 0}, connection->Id()});
      } else if (crowded) {
        found.push_back({{kCrowded, -open, silent ? 0 : 1, taken, 0}, connection->Id()});
      }
    }
  }
  const auto kept = size_t(KeptForRoom());
  const auto end = found.begin() + qsizetype(qMin(kept, found.size()));
  std::partial_sort(found.begin(), end, found.end());
  // The best last, taken from the back.
  for (auto it = std::make_reverse_iterator(end); it != found.rend(); ++it) {
    mForRoom.push_back({it->second, std::get<0>(it->first)});
  }
}

void HttpsListener::ClosedOnItsWorker(quint64 id) {
  const std::lock_guard<std::mutex> lock(mClosedUnseenLock);
  mClosedUnseen.push_back(id);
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
  // closed for room before it could abandon one). A practice's machine
  // holding half of it is crowded: for its threads (Take) as a flood's, for
  // room as a practice's (LookForRoom).
  if (held > MostHeldBy(address)) return true;
  const auto it = mConduct.constFind(address);
  if (it == mConduct.cend()) return false;
  // Both counts halve alike, so their ratio needs no decay here; half a
  // connection abandoned left means one within the last half-life.
  return it->Abandoned >= 0.5 && it->Abandoned > 2 * it->Taken;
}

bool HttpsListener::ServedLately(const QHostAddress& address) const { return mServed.contains(address); }

void HttpsListener::KnowServed(const QList<QHostAddress>& addresses) {
  for (const QHostAddress& address : addresses) {
    mServed.insert(address);
    // Its refusals amid a flood from many are named before its first
    // program of the day is served, as they were yesterday.
    mLog.Trust(address.toString());
  }
  ++mRoomChanges;
}

void HttpsListener::Forget(HttpsConnection* connection) {
  mById.erase(connection->Id());
  ++mRoomChanges;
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
  MakeRoom(Newcomer::OfAnother, {});
  mIncoming->setEnabled(false);
  QTimer::singleShot(kAcceptRetryMs, this, [this] { mIncoming->setEnabled(true); });
}

void HttpsListener::Dispatch(const HttpsConnection& connection, HttpRequest request) {
  const QString what = QString::fromLatin1(request.Method) + u' ' + ServerLog::QuotedTarget(request.Target);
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

qsizetype HttpsListener::KeptForRoom() const {
  return qBound(kFewestKeptForRoom, mLimits.MostConnections / 8, kMostKeptForRoom);
}

qsizetype HttpsListener::QuarterOfTheServer() const { return qMax<qsizetype>(2, mLimits.MostConnections / 4); }

qsizetype HttpsListener::MostHeldBy(const QHostAddress& address) const {
  return ServedLately(address) ? qMax<qsizetype>(2, mLimits.MostConnections / 2) : QuarterOfTheServer();
}

qsizetype HttpsListener::HeldBy(const QHostAddress& address) const {
  const auto it = mByAddress.constFind(address);
  return it == mByAddress.cend() ? 0 : qsizetype(it->Open.size());
}

void HttpsListener::Closed(HttpsConnection* connection) {
  {
    const std::lock_guard<std::mutex> lock(mClosedUnseenLock);
    const auto at = std::find(mClosedUnseen.begin(), mClosedUnseen.end(), connection->Id());
    if (at != mClosedUnseen.end()) {
      *at = mClosedUnseen.back();
      mClosedUnseen.pop_back();
    }
  }
  if (mClosing.remove(connection->Id()) == 0) Forget(connection);
  Conduct& conduct = ConductOf(connection->Peer().Address);
  conduct.Taken += connection->RepliesTaken();
  if (connection->RequestsServed() > 0 && !ServedLately(connection->Peer().Address)) {
    mServed.insert(connection->Peer().Address);
    ++mRoomChanges;
  }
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
