#pragma once

#include "server/HttpRequestReader.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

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

// One connection of the listener, from its first byte to its end, on the
// listener's thread. Until the peer sends something the connection is a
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
  // listener owns the connection.
  HttpsConnection(quint64 id, int descriptor, PeerName peer, HttpsListener& listener);
  ~HttpsConnection() override;

  // Rising with each connection: the lower, the older.
  quint64 Id() const { return mId; }
  const PeerName& Peer() const { return mPeer; }
  // Whether a request is being served or its reply sent.
  bool Serving() const { return mStage == Stage::Serving || mStage == Stage::Replying; }
  // Whether the peer has sent nothing yet.
  bool Silent() const { return mStage == Stage::Arrived; }
  // Whether the peer got no further than its TLS handshake.
  bool Encrypting() const { return mStage == Stage::Arrived || mStage == Stage::Handshake; }
  // Since the connection was taken.
  qint64 AgeMs() const { return mTaken.elapsed(); }
  // How long a reply made has waited for the peer to take it; -1 when
  // none waits.
  qint64 ReplyWaitingMs() const { return mStage == Stage::Replying ? mReplyMade.elapsed() : -1; }
  // Whether the peer has closed or reset its end.
  bool PeerLeft() const;
  // How far the connection got, for the log ("it had sent nothing").
  QString Progress() const;

  // Waits for the peer's first bytes, within the handshake's time.
  void Start();
  // The handler's reply to the request being served.
  void Deliver(const HttpReply& reply);
  // Ends the connection at once with a reset; the reason goes to the log
  // under its kind (PeerLog).
  void Drop(const QString& kind, const QString& reason);
  // Ends the connection at once without a line: its peer has left.
  void Close();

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
  void Log(const QString& kind, const QString& line);
  void Reset();

  quint64 mId;
  int mDescriptor;
  PeerName mPeer;
  HttpsListener& mListener;
  // Until the first bytes: the descriptor's readiness.
  QSocketNotifier* mArrival = nullptr;
  QSslSocket* mSocket = nullptr;
  Stage mStage = Stage::Arrived;
  QTimer mDeadline;
  // While the peer's system takes a reply already handed to this one's.
  QTimer mTaking;
  QElapsedTimer mTaken;
  QElapsedTimer mReplyMade;
  HttpRequestReader mReader;
  QByteArray mBuffer;
  // What the peer sent after a reply that ends the connection.
  qint64 mLingered = 0;
  bool mServedKeepAlive = true;
  bool mCloseAfterReply = false;
};
