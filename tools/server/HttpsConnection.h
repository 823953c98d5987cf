#pragma once

#include "server/HttpRequestReader.h"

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
// served, one after the other.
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
  void DeadlinePassed();
  // Reads what the stage allows and acts on it.
  void Pump();
  void Send(const HttpReply& reply);
  void Arm(int milliseconds);
  // Every change of stage, so that the listener counts each address's
  // connections that serve and those that are silent.
  void SetStage(Stage stage);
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
  HttpRequestReader mReader;
  QByteArray mBuffer;
  // What the peer sent after a reply that ends the connection.
  qint64 mLingered = 0;
  bool mServedKeepAlive = true;
  bool mCloseAfterReply = false;
};
