#pragma once

#include "server/HttpRequestReader.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>

class HttpsListener;
class QSslSocket;

// One connection of the listener, from its TLS handshake to its end, on the
// listener's thread. Its stages each have a deadline (ServerLimits): the
// handshake, the wait for a request, the request's arrival and the reply's
// sending; serving a request has none of its own. A request is read only
// while none is served, one after the other.
class HttpsConnection : public QObject {
  Q_OBJECT
public:
  // Takes the socket, whose descriptor is set; the listener owns it.
  HttpsConnection(quint64 id, QSslSocket* socket, HttpsListener& listener);

  quint64 Id() const { return mId; }
  // Whether a request is being served or its reply sent.
  bool Serving() const { return mStage == Stage::Serving || mStage == Stage::Replying; }

  // Starts the TLS handshake.
  void Start();
  // The handler's reply to the request being served.
  void Deliver(const HttpReply& reply);
  // Ends the connection at once; the reason goes to the log.
  void Drop(const QString& reason);

private:
  enum class Stage { Handshake, Waiting, Reading, Serving, Replying, Lingering, Closed };

  void Encrypted();
  void Failed();
  void Written();
  void DeadlinePassed();
  // Reads what the stage allows and acts on it.
  void Pump();
  void Send(const HttpReply& reply);
  void Arm(int milliseconds);
  void Close();

  quint64 mId;
  QSslSocket* mSocket;
  HttpsListener& mListener;
  QHostAddress mPeerAddress;
  quint16 mPeerPort = 0;
  // "address port N", for the log.
  QString mPeer;
  Stage mStage = Stage::Handshake;
  QTimer mDeadline;
  HttpRequestReader mReader;
  QByteArray mBuffer;
  // The request being served, for its reply's log line and connection.
  QString mServedRequest;
  bool mServedKeepAlive = true;
  bool mCloseAfterReply = false;
};
