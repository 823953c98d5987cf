#pragma once

#include "server/HttpRequestReader.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <atomic>

class HttpsConnection;
class HttpsListener;
class QSocketNotifier;
class QSslSocket;

// Who is at the other end of a connection, as the connection was taken: a
// peer that resets it at once still has its address.
struct PeerName {
  QHostAddress Address;
  quint16 Port = 0;

  // "address port N", for the log.
  QString Text() const { return Address.toString() + QStringLiteral(" port ") + QString::number(Port); }
};

// A thread of the listener's connections with an event loop of its own:
// their TLS handshakes, requests and replies run there, several threads side
// by side, so that a flood of handshakes that keeps one busy holds neither
// the others nor the listener's taking of connections and its choice of
// which to close. The listener hands it connections and asks it to close
// them; it tells the listener of each that closed.
class ConnectionWorker : public QObject {
  Q_OBJECT
public:
  explicit ConnectionWorker(HttpsListener& listener);
  // Ends every connection it holds, silently, and its thread.
  ~ConnectionWorker() override;

  // Starts serving the connection (made on the listener's thread).
  void Adopt(HttpsConnection* connection);
  // Closes the connection to make room for another (a line of why, with
  // how far it got), or silently when its peer has left.
  void MakeRoom(quint64 id, qsizetype mostConnections, qsizetype heldByItsAddress);
  // The handler's reply to the request the connection serves; nothing when
  // it has closed meanwhile.
  void Deliver(quint64 id, HttpReply reply);

private:
  friend class HttpsConnection;
  HttpsListener& mListener;
  QThread mThread;
  // Only on the worker's thread.
  QHash<quint64, HttpsConnection*> mOpen;
};

// One connection of the listener, from its first byte to its end, on its
// worker's thread; the listener reads how far it got (Stage, Stalled) from
// its own thread to choose which to close. Until the peer sends something the connection is a
// bare descriptor (no TLS state is made for a peer that never speaks);
// then its TLS handshake, the wait for a request, the request's arrival
// and the reply's sending each have a deadline (ServerLimits); serving a
// request has none of its own. A request is read only while none is
// served, one after the other, and the next only once the peer has taken
// the whole reply (its system has acknowledged every byte): a peer that
// sends many requests and reads no reply gets one reply's worth of the
// server, for one deadline.
class HttpsConnection : public QObject {
  Q_OBJECT
public:
  // Takes the descriptor of a connection just taken (non-blocking); the
  // listener deletes the connection once it has closed.
  // silentMs: how long the peer had sent nothing before the listener took
  // it.
  HttpsConnection(quint64 id, int descriptor, PeerName peer, HttpsListener& listener, ConnectionWorker& worker,
                  qint64 silentMs = 0);
  ~HttpsConnection() override;

  // Rising with each connection: the lower, the older.
  quint64 Id() const { return mId; }
  const PeerName& Peer() const { return mPeer; }
  ConnectionWorker& Worker() const { return mWorker; }
  // When its peer connected, as near as the server knows (a steady clock's
  // milliseconds): when the listener took it, less the time the system held
  // it before.
  qint64 ConnectedMs() const { return mConnectedMs; }

  // From any thread. Whether a request is being served or its reply sent.
  bool Serving() const {
    const Stage stage = mStage;
    return stage == Stage::Serving || stage == Stage::Replying;
  }
  bool IsClosed() const { return mStage == Stage::Closed; }
  // Whether the server waits on the peer, which has had its chance to go on
  // and has not: it has sent nothing (or not the rest of its handshake, or
  // of its request, or no next request) for half a second since the server
  // last went on with it, as its worker found it, with nothing of its
  // waiting on the server (unread in the system or in the socket, or not
  // yet sent). A connection waiting on a busy thread is never stalled,
  // however old.
  bool Stalled() const;
  // Claims the connection to close it for room (the listener's thread);
  // false when its request has gone to the handler meanwhile, which is
  // never undone.
  bool ClaimForRoom();
  // Whether the peer has sent no byte yet: none read, none waiting unread.
  bool SentNothing() const { return mStage == Stage::Arrived && Unread() == 0; }
  // How long, its handshake over, the server has waited on the peer for a
  // request or the rest of one, with nothing of it unread (a program sends
  // its request whole at once); -1 when it does not.
  qint64 WaitedOnThePeerMs(qint64 nowMs) const {
    const Stage stage = mStage;
    if ((stage != Stage::Waiting && stage != Stage::Reading) || Unread() != 0) return -1;
    return nowMs - mHeardMs;
  }
  // How long the peer has kept the server waiting on it: since the server
  // last went on with a stalled connection, or since one that has sent
  // nothing was taken (a program sends its hello at once, but a connection
  // just taken may not have it yet); -1 when the server is the one to go on.
  qint64 QuietMs(qint64 nowMs) const;
  // How long a reply made has waited for the peer to take it; -1 when
  // none waits.
  qint64 ReplyWaitingMs() const;
  // Bytes the peer sent that wait unread in the system; -1 when unknown.
  int Unread() const;
  // Whether the peer has closed or reset its end (on the worker's thread).
  bool PeerLeft() const;
  // How far the connection got, for the log ("it had sent nothing").
  QString Progress() const;
  // Once it has closed (read on the listener's thread then): the replies
  // its peer took, and whether the peer left it, or let it lapse, before
  // any reply was made for it (a handshake abandoned, a connection idle
  // after TLS or silent). One closed for room is not (the listener judges
  // those); nor one whose peer read its reply and left before the server
  // saw it taken.
  int RepliesTaken() const { return mRepliesTaken; }
  // Requests the handler served (a reply of 200 made): only a program with
  // the practice's keys gets one.
  int RequestsServed() const { return mRequestsServed; }
  // Left before a reply was made for it, of the peer's own will; not one
  // that left without a byte (a port scanner's), which cost the server
  // nothing.
  bool Abandoned() const { return mRepliesMade == 0 && !mClosedForRoom && !mLeftUnheard; }

  // Waits for the peer's first bytes, within the handshake's time.
  void Start();
  // The handler's reply to the request being served.
  void Deliver(const HttpReply& reply);
  // Ends the connection at once with a reset; the reason goes to the log
  // under its kind (PeerLog).
  void Drop(const QString& kind, const QString& reason);
  // Ends the connection at once without a line: its peer has left.
  void Close();
  // Ends the connection to make room for another, with a line of how far it
  // got; without one when its peer has left.
  void CloseForRoom(qsizetype mostConnections, qsizetype heldByItsAddress);
  // Ends the connection without a line and without telling the listener:
  // the server stops.
  void Shut();

private:
  enum class Stage { Arrived, Handshake, Waiting, Reading, Serving, Replying, Lingering, Closed };

  void FirstBytes();
  void Encrypted();
  void Failed();
  void Written();
  // Closes a connection whose peer sent more than a program would before
  // taking its replies (what the socket holds for it grows with it).
  bool SentTooFarAhead();
  // Bytes of the reply the peer's system has not acknowledged yet.
  int Untaken() const;
  void DeadlinePassed();
  // Reads what the stage allows and acts on it.
  void Pump();
  void Send(const HttpReply& reply);
  void Arm(int milliseconds);
  // spoke: whether the line is about a peer that did its part (a request
  // sent, or the server behind with it), not a flood's connection; the log
  // keeps lines of its own for those (PeerLog).
  void Log(const QString& kind, const QString& line, bool spoke);
  void Log(const QString& kind, const QString& line) { Log(kind, line, mSpoke); }
  // The server went on with the connection (read the peer's bytes, sent its
  // own, or took the next step): the peer's turn begins.
  void Heard();
  // On the worker's thread: whether it is the peer's turn, with nothing of
  // the connection's waiting on the server.
  bool PeersTurn() const;
  void PatienceOver();
  void Reset();

  quint64 mId;
  int mDescriptor;
  PeerName mPeer;
  HttpsListener& mListener;
  ConnectionWorker& mWorker;
  // Until the first bytes: the descriptor's readiness.
  QSocketNotifier* mArrival = nullptr;
  QSslSocket* mSocket = nullptr;
  // Written on the worker's thread, read on the listener's too.
  std::atomic<Stage> mStage{Stage::Arrived};
  std::atomic<qint64> mHeardMs;
  std::atomic<qint64> mReplyMadeMs{0};
  // Set by the worker once the peer has had half a second since the server
  // last went on with it (PeersTurn); cleared whenever the server goes on.
  std::atomic<bool> mStalled{false};
  enum Claim { Free, ForRoom, Dispatched };
  std::atomic<int> mClaim{Free};
  const qint64 mConnectedMs;
  // Whether the peer has sent a whole request (or one refused).
  bool mSpoke = false;
  int mRepliesTaken = 0;
  int mRepliesMade = 0;
  int mRequestsServed = 0;
  bool mClosedForRoom = false;
  // Its peer left without sending a byte.
  bool mLeftUnheard = false;
  QTimer mDeadline;
  // Half a second of the peer's turn: then the worker looks whether it is
  // stalled.
  QTimer mPatience;
  // While the peer's system takes a reply already handed to this one's.
  QTimer mTaking;
  HttpRequestReader mReader;
  QByteArray mBuffer;
  // What the peer sent after a reply that ends the connection.
  qint64 mLingered = 0;
  bool mServedKeepAlive = true;
  bool mCloseAfterReply = false;
};
