#include "server/HttpsConnection.h"

#include "server/HttpsListener.h"
#include "server/ServerLog.h"

#include <sys/socket.h>
#include <QSslSocket>

namespace {

// What Qt keeps of a peer's bytes before it stops reading from the
// system: with nothing read while a request is served, the rest waits in
// the system's buffers, not in the server's memory.
constexpr qint64 kSocketBufferBytes = 64 * 1024;

// An IPv4 peer of a listener on IPv6 as its IPv4 address.
QHostAddress PeerAddress(const QSslSocket& socket) {
  const QHostAddress address = socket.peerAddress();
  bool mapped = false;
  const quint32 ipv4 = address.toIPv4Address(&mapped);
  return mapped ? QHostAddress(ipv4) : address;
}

QString Seconds(int milliseconds) { return QString::number(milliseconds / 1000.0, 'g', 3) + QStringLiteral(" s"); }

}  // namespace

HttpsConnection::HttpsConnection(quint64 id, QSslSocket* socket, HttpsListener& listener)
    : QObject(&listener), mId(id), mSocket(socket), mListener(listener), mReader(listener.Limits().Http) {
  mSocket->setParent(this);
  mSocket->setReadBufferSize(kSocketBufferBytes);
  mPeerAddress = PeerAddress(*mSocket);
  mPeerPort = mSocket->peerPort();
  mPeer = mPeerAddress.toString() + QStringLiteral(" port ") + QString::number(mPeerPort);
  mDeadline.setSingleShot(true);
  connect(&mDeadline, &QTimer::timeout, this, &HttpsConnection::DeadlinePassed);
  connect(mSocket, &QSslSocket::encrypted, this, &HttpsConnection::Encrypted);
  connect(mSocket, &QSslSocket::readyRead, this, &HttpsConnection::Pump);
  connect(mSocket, &QSslSocket::encryptedBytesWritten, this, &HttpsConnection::Written);
  connect(mSocket, &QSslSocket::errorOccurred, this, &HttpsConnection::Failed);
  connect(mSocket, &QSslSocket::disconnected, this, &HttpsConnection::Close);
}

void HttpsConnection::Start() {
  mSocket->setSslConfiguration(mListener.mTls);
  Arm(mListener.Limits().HandshakeTimeoutMs);
  mSocket->startServerEncryption();
}

void HttpsConnection::Arm(int milliseconds) { mDeadline.start(milliseconds); }

void HttpsConnection::Encrypted() {
  if (mStage != Stage::Handshake) return;
  mStage = Stage::Waiting;
  Arm(mListener.Limits().IdleTimeoutMs);
  Pump();
}

void HttpsConnection::Failed() {
  if (mStage == Stage::Closed) return;
  // A peer that goes away is no refusal; one that speaks no TLS is.
  if (mStage == Stage::Handshake && mSocket->error() == QAbstractSocket::SslHandshakeFailedError) {
    ServerLog::Write(QStringLiteral("refused ") + mPeer + QStringLiteral(": its TLS handshake failed: ") +
                     mSocket->errorString());
  }
  Close();
}

void HttpsConnection::DeadlinePassed() {
  const ServerLimits& limits = mListener.Limits();
  switch (mStage) {
    case Stage::Handshake:
      Drop(QStringLiteral("its TLS handshake did not end within ") + Seconds(limits.HandshakeTimeoutMs));
      return;
    case Stage::Waiting: Drop(QStringLiteral("it sent no request within ") + Seconds(limits.IdleTimeoutMs)); return;
    case Stage::Reading: {
      ServerLog::Write(QStringLiteral("closed ") + mPeer + QStringLiteral(": its request did not arrive within ") +
                       Seconds(limits.RequestTimeoutMs));
      HttpReply late = HttpReply::Refused(408, {});
      late.Close = true;
      Send(late);
      return;
    }
    case Stage::Replying:
      Drop(QStringLiteral("it did not take its reply within ") + Seconds(limits.RequestTimeoutMs));
      return;
    case Stage::Lingering: Close(); return;
    case Stage::Serving:
    case Stage::Closed: return;
  }
}

void HttpsConnection::Pump() {
  if (mStage == Stage::Lingering) {
    mSocket->skip(mSocket->bytesAvailable());
    return;
  }
  const HttpLimits& limits = mListener.Limits().Http;
  // Room for one whole request: a head and a body within their limits.
  const qsizetype room = limits.MaxHeadBytes + limits.MaxBodyBytes + 8;
  while (mStage == Stage::Waiting || mStage == Stage::Reading) {
    if (mBuffer.size() < room && mSocket->bytesAvailable() > 0) mBuffer += mSocket->read(room - mBuffer.size());
    const HttpRequestReader::Step step = mReader.Read(mBuffer);
    if (mStage == Stage::Waiting && mReader.Started()) {
      mStage = Stage::Reading;
      Arm(mListener.Limits().RequestTimeoutMs);
    }
    switch (step) {
      case HttpRequestReader::Step::NeedMore:
        if (mBuffer.size() < room && mSocket->bytesAvailable() > 0) continue;
        return;
      case HttpRequestReader::Step::BodyNext:
        if (mReader.ExpectsContinue()) mSocket->write("HTTP/1.1 100 Continue\r\n\r\n");
        continue;
      case HttpRequestReader::Step::Refused:
        ServerLog::Write(QStringLiteral("refused ") + mPeer + QStringLiteral(": ") + mReader.Refusal().Refusal);
        Send(mReader.Refusal());
        return;
      case HttpRequestReader::Step::Complete: {
        HttpRequest request = mReader.TakeRequest();
        request.PeerAddress = mPeerAddress.toString();
        request.PeerPort = mPeerPort;
        mServedRequest = QString::fromLatin1(request.Method) + u' ' + ServerLog::Quoted(request.Target);
        mServedKeepAlive = request.KeepAlive;
        mStage = Stage::Serving;
        mDeadline.stop();
        mListener.Dispatch(*this, std::move(request));
        return;
      }
    }
  }
}

void HttpsConnection::Deliver(const HttpReply& reply) {
  if (mStage != Stage::Serving) return;
  if (!reply.Refusal.isEmpty()) {
    ServerLog::Write((reply.Status >= 500 ? QStringLiteral("failed ") : QStringLiteral("refused ")) + mPeer +
                     QStringLiteral(": ") + mServedRequest + QStringLiteral(": ") + reply.Refusal);
  }
  HttpReply sent = reply;
  sent.Close = sent.Close || !mServedKeepAlive;
  Send(sent);
}

void HttpsConnection::Send(const HttpReply& reply) {
  mStage = Stage::Replying;
  mCloseAfterReply = reply.Close;
  Arm(mListener.Limits().RequestTimeoutMs);
  mSocket->write(reply.Encoded());
}

void HttpsConnection::Written() {
  if (mStage != Stage::Replying || mSocket->bytesToWrite() > 0 || mSocket->encryptedBytesToWrite() > 0) return;
  if (mCloseAfterReply) {
    // Closing with the peer's bytes unread would reset the connection, and
    // the peer could lose the reply: the server ends its own side only, so
    // that the peer sees the end of the reply, and drops what the peer still
    // sends until it closes, or for a while.
    ::shutdown(int(mSocket->socketDescriptor()), SHUT_WR);
    mStage = Stage::Lingering;
    mBuffer.clear();
    Arm(mListener.Limits().LingerMs);
    Pump();
    return;
  }
  mStage = Stage::Waiting;
  Arm(mListener.Limits().IdleTimeoutMs);
  // The next request may be here already (pipelined).
  Pump();
}

void HttpsConnection::Drop(const QString& reason) {
  if (mStage == Stage::Closed) return;
  ServerLog::Write(QStringLiteral("closed ") + mPeer + QStringLiteral(": ") + reason);
  Close();
}

void HttpsConnection::Close() {
  if (mStage == Stage::Closed) return;
  mStage = Stage::Closed;
  mDeadline.stop();
  mSocket->abort();
  mListener.Closed(this);
}
