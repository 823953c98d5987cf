#pragma once

#include "server/HttpRequestReader.h"
#include "server/ServerLog.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QSslConfiguration>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class ConnectionWorker;
class HttpsConnection;
struct PeerName;
class QSocketNotifier;

// The limits of the server's connections. A practice's programs make one
// short connection for each request (a connect, a ping a minute, a
// disconnect), each whole in milliseconds on a practice's network; every
// stage of a connection is bounded, so nothing a peer does or fails to do
// holds the server.
struct ServerLimits {
  // Connections the system may queue before the server takes them: as
  // many as it allows (it lowers this to its own most, net.core.somaxconn).
  // The listener takes and judges each at once, so a program waits little
  // behind a flood's in the queue. One that finds the queue full the system
  // leaves half-open until a resent packet finds room, which a flood's
  // connections may take first time after time.
  int PendingConnections = 65535;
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

// The server's own HTTPS listener: on its own thread it takes every
// connection itself (with the peer's address as the system gives it then)
// and chooses which to close when it holds its most; each connection's TLS
// handshake, requests and replies run on one of a few connection threads
// (ConnectionWorker), so that however many handshakes a flood asks for, the
// listener goes on taking connections and making room. Whole requests go to
// the handler on a pool of threads, so that requests are served at once and
// a slow one holds no other. Every connection that breaks a limit is
// closed and logged with its peer's address (PeerLog bounds the lines of a
// flood); a peer that leaves is not logged.
//
// An address is judged by what its connections did (Conduct): one whose peers
// abandon more connections than they take replies (handshakes reset or given
// up, connections idle after TLS or silent, each left before a reply was made
// for it, but one left without a byte, a port scanner's, that cost nothing;
// of those the server closed for room, only one whose peer had kept
// it waiting in its handshake or request for seconds, at an address no
// request was served for) is a flood's, as is one that
// holds a quarter of the server's connections. Its connections
// run on a connection thread of their own (the first), so that however many
// handshakes it asks for, they take one core. One a request was served for
// (ServedLately: since the server started, or a session opened from it of
// those the session table keeps, KnowServed) is a practice's machine, also
// at nine in the morning before its first program has connected: its
// connections run on
// threads no other address's use, so that a program's ping waits on no
// stranger's handshake. One that floods by its conduct or holds half the
// server (a broken machine behind the practice's router) has
// threads of its own, so that neither the strangers' handshakes nor the
// practice's other machines wait on it.
//
// At its most connections a new one makes room, each connection judged by
// what it did. First one whose peer keeps the server waiting, the oldest, a
// flood's first and a practice's machine's last: at a flood's address one
// stalled or silent for half a second; at another's one silent for a second
// since it was taken, or stalled for two; at a practice's machine one
// silent for two (a program sends its hello and its request at once, but
// one starved on a loaded machine may lag in its handshake a moment, and a
// connection just taken may not have its hello yet). Else one that has
// sent nothing since a moment after it was taken, not a practice's
// machine's, the oldest. Else one of a flood's address that serves no
// request, the address holding the most: its oldest that has sent nothing,
// else its oldest. Else another stalled one, the
// oldest, a practice's machine's last. Else, of the other addresses not
// the practice's, the one whose connections serving no request have waited
// longest together gives its oldest; only then one of the practice's
// machine that holds the most, its oldest that has sent nothing, else its
// oldest. Of these, only one that has sent nothing for a moment, or whose
// peer owes its request for 0.3 s since its handshake, or one the server
// has been behind with for 3 s
// goes: closing one whose hello or handshake waits on the server wastes
// what was done for it, it is a program's as likely as a flood's, and a
// flood's next connections would close the next. Else the reply that has
// waited longest for its peer to take it (a second at least, unless the
// address holds a quarter of the server), a practice's machine's last.
// Else, for a practice's machine only, one of another's the server is
// behind with, as above. When none may go, the new connection is refused:
// the server goes on with those it holds. An address a request was served
// for that floods by its conduct is judged as a flood's: a broken machine
// behind the practice's router, whose quiet connections go first. One
// that holds half the server gives the practice's other machines, and
// another holding fewer that floods not (a supervisor's, a consultant's
// new one), the room of what it holds (a broken machine's hellos may be
// among it), after a practice's machine's that may go; its own programs,
// many at once, take of it what they took before. A new
// connection from an
// address that floods by its conduct gets the room of one that keeps the
// server waiting or has sent nothing, and of none of its own address's or
// another flood's the server works for, so that a flood makes no room for
// itself from those, the programs' behind the same address included, and
// its handshakes cost little; from a practice's machine, any room but that
// of its own address's and of the practice's other machines (a flood's at
// another address included). A newcomer neither the practice's nor a
// practice machine's takes the room of one neither quiet nor silent only
// at another address that holds more connections than its own (and of a
// flood's, none at a practice's machine but one holding half the server;
// of another's there, only one quiet two seconds, as a program slow in
// its handshake on a loaded machine is no room):
// however fast one address opens
// connections, each other gets its share, the practice's router before its
// first program is served (also with a port scanner or a broken machine
// behind it, amid strangers that hold the server) included. So a flood
// makes room for the programs, never they for it, however few or many its
// addresses or the programs behind one. Only a
// request the handler is serving is never closed, nor one whose request
// goes to the handler as it is chosen (the session store bounds their
// wait); when every connection serves one, or waits a moment for its reply
// to be taken, the new connection is refused. A program whose connection
// is closed or refused tries again (clsEnterpriseClient).
//
// A connection whose peer sends nothing is held by the system for a second
// before the listener takes it; one taken so at its most is refused, as
// it would make room for nobody. A flood of connections that never speak
// so costs one look at each a second, and makes no room.
//
// The listener looks over every connection once to choose several for
// room, best first, and takes them in turn, each looked at again as it
// is taken, until they run out or a moment has passed: however fast a
// flood opens connections, the listener's look costs little for each.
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
  // Addresses a session was opened from lately (the session table's): the
  // practice's machines before they connect again.
  void KnowServed(const QList<QHostAddress>& addresses);

private:
  friend class HttpsConnection;
  friend class ConnectionWorker;
  void Accept();
  // Holds the connection just taken, making room for it first; silentMs:
  // how long its peer had sent nothing before it was taken.
  void Take(int descriptor, const PeerName& peer, qint64 silentMs);
  // How long the peer of a connection just taken had sent nothing: the
  // second the system held it, or 0.
  qint64 SilentBeforeTaken(int descriptor) const;
  enum class Room { Made, Refused, Shared, None };
  // Whose the new connection is: an address that floods by its conduct, a
  // practice's machine that does, a practice's machine, another.
  enum class Newcomer { OfAFlood, OfAServedFlood, OfThePractice, OfAnother };
  // Closes a connection (see above) for a new one; Refused: none may go for
  // it, though not every connection serves; Shared: as Refused, where only
  // the address's share kept one; None: every one serves.
  Room MakeRoom(Newcomer newcomer, const QHostAddress& address);
  // The connection to close for room for a new one from the address, none
  // of those served (their requests went to the handler), or none
  // (refused: none may go for it; fairShare: one was kept by its address's
  // share); rank: what it was chosen as (-1: it had closed).
  HttpsConnection* Choose(const QSet<quint64>& served, Newcomer newcomer, const QHostAddress& address, bool& refused,
                          bool& fairShare, int& rank);
  // Whether a new connection may take the room of one of the rank.
  static bool MayTake(Newcomer newcomer, int rank);
  // Looks over every connection held and keeps those that may go for room,
  // best first.
  void LookForRoom();
  // Whether a connection the look chose, at its rank, may still go.
  bool StillForRoom(const HttpsConnection& connection, int rank) const;
  // Whether one neither quiet nor a flood's may go for room, as the server
  // is not behind with it.
  static bool MayGoForRoom(const HttpsConnection& connection, qint64 now);
  // On a worker's thread, as the connection closes there: until the
  // listener hears of it, its room is the first taken.
  void ClosedOnItsWorker(quint64 id);
  // What an address's connections did lately: those its peer abandoned
  // (HttpsConnection::Abandoned) and the replies they took, each halved
  // every while, so that a machine mended is trusted again.
  struct Conduct {
    double Abandoned = 0;
    double Taken = 0;
    qint64 AtMs = 0;
  };
  Conduct& ConductOf(const QHostAddress& address);
  // A flood's address, by what its connections did: more abandoned than
  // twice the replies taken; or by the connections it holds (held), more
  // than MostHeldBy. A practice's programs behind one
  // address (a router's, or loopback) take their replies and are none.
  bool FloodsFrom(const QHostAddress& address, qsizetype held);
  // A practice's machine: a request was served for it since the server
  // started, or a session was opened from it lately (KnowServed). Its
  // connections make room last and run on connection threads no other
  // address's use.
  bool ServedLately(const QHostAddress& address) const;
  // The connections the address holds.
  qsizetype HeldBy(const QHostAddress& address) const;
  // What one look keeps for room, by the connections the server holds.
  qsizetype KeptForRoom() const;
  // More connections than one address of a practice holds.
  qsizetype QuarterOfTheServer() const;
  // More than this, the address floods: a quarter of the server; a
  // practice's machine, half of it (its router, with a small server's
  // programs at nine behind it), is then crowded: its connections run on
  // workers of their own, and the practice's other machines may take their
  // room.
  qsizetype MostHeldBy(const QHostAddress& address) const;
  // No longer held here: its worker closes it.
  void Forget(HttpsConnection* connection);
  void AcceptFailed(int error);
  void Dispatch(const HttpsConnection& connection, HttpRequest request);
  void Closed(HttpsConnection* connection);

  // An address's connections, oldest first.
  struct Connections {
    std::list<HttpsConnection*> Open;
  };

  QSslConfiguration mTls;
  ServerLimits mLimits;
  Handler mHandler;
  QThreadPool mPool;
  PeerLog mLog;
  int mListening = -1;
  // The system holds a connection whose peer sends nothing before the
  // listener takes it.
  bool mSystemHoldsSilent = false;
  quint16 mPort = 0;
  QString mError;
  QSocketNotifier* mIncoming = nullptr;
  QHash<QHostAddress, Connections> mByAddress;
  // Oldest first.
  std::map<quint64, HttpsConnection*> mById;
  // Closed to make room, until their worker has closed them: their
  // descriptors are still open.
  QHash<quint64, HttpsConnection*> mClosing;
  bool mWaitingForClosing = false;
  // Connections closed on their workers that the listener has not heard of
  // yet: only they among those held may have closed meanwhile.
  std::mutex mClosedUnseenLock;
  std::vector<quint64> mClosedUnseen;
  // What may go for room, as the last look found it: the best last.
  struct ForRoom {
    quint64 Id;
    // Quiet, then a flood's, a stranger's, the practice's, a slow reply.
    int Rank;
  };
  std::vector<ForRoom> mForRoom;
  qint64 mLookedForRoomAtMs = 0;
  // Connections serving no request at the last look.
  qsizetype mNotServing = 0;
  // Rises with each change to what is held or may go for room (one taken,
  // forgotten or chosen, a look, an address served), so that a refusal
  // stands until the next: a flood's next connection from the same address
  // is refused at once, not after a look at each it holds (Choose; on a
  // server that keeps many for room).
  quint64 mRoomChanges = 0;
  struct NoRoom {
    quint64 AtChange;
    QHostAddress Address;
    Newcomer Of;
    bool Shared;
  };
  std::optional<NoRoom> mNoRoom;
  quint64 mNextId = 1;
  // The first for a flood's connections, then as many for a practice's
  // machine's that floods as for those of the practice's other machines
  // (ServedLately), then theirs, then the rest.
  std::vector<std::unique_ptr<ConnectionWorker>> mWorkers;
  size_t mPracticeWorkers = 1;
  size_t mNextPracticeWorker = 0;
  size_t mNextWorker = 0;
  QHash<QHostAddress, Conduct> mConduct;
  // The practice's machines (ServedLately): only a program with the
  // practice's keys is served, so a flood adds none.
  QSet<QHostAddress> mServed;
  // Connections closed for room that may wait on their workers: the
  // descriptors the process may open beyond its most connections.
  qsizetype mMostClosing = 16;
  // Gives the memory of closed connections back to the system, a while
  // after the last closed (a flood's end).
  QTimer mGiveBack;
};
