#include "server/HttpsListener.h"

#include "server/HttpsConnection.h"
#include "server/ServerLog.h"

#include <unistd.h>
#include <QSslSocket>
#include <QTimer>
#include <algorithm>

namespace {

// After a failure to take a connection (no file descriptor left, say) the
// listener tries again this much later, not in a loop that spins a core.
constexpr int kAcceptRetryMs = 100;

}  // namespace

HttpsListener::HttpsListener(QSslConfiguration tls, ServerLimits limits, Handler handler, QObject* parent)
    : QTcpServer(parent), mTls(std::move(tls)), mLimits(limits), mHandler(std::move(handler)) {
  mPool.setMaxThreadCount(qBound(2, QThread::idealThreadCount(), 16));
  connect(this, &QTcpServer::acceptError, this, &HttpsListener::AcceptFailed);
}

HttpsListener::~HttpsListener() {
  close();
  // A request still served delivers its reply through this object.
  mPool.waitForDone();
}

bool HttpsListener::Listen(const QHostAddress& address, quint16 port) {
  setListenBacklogSize(mLimits.PendingConnections);
  return listen(address, port);
}

void HttpsListener::RunOnPool(std::function<void()> work) { mPool.start(std::move(work)); }

void HttpsListener::incomingConnection(qintptr descriptor) {
  if (qsizetype(mConnections.size()) >= mLimits.MostConnections && !MakeRoom()) {
    ServerLog::Write(QStringLiteral("refused a connection: all of the %1 connections the server holds at once are "
                                    "serving requests")
                         .arg(mLimits.MostConnections));
    ::close(int(descriptor));
    return;
  }
  auto* socket = new QSslSocket();
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    ::close(int(descriptor));
    return;
  }
  auto* connection = new HttpsConnection(mNextId++, socket, *this);
  mConnections.push_back(connection);
  mById.insert(connection->Id(), connection);
  connection->Start();
}

bool HttpsListener::MakeRoom() {
  const auto oldest = std::find_if(mConnections.begin(), mConnections.end(),
                                   [](const HttpsConnection* connection) { return !connection->Serving(); });
  if (oldest == mConnections.end()) return false;
  (*oldest)->Drop(QStringLiteral("the server holds its most connections (%1): the one open longest makes room")
                      .arg(mLimits.MostConnections));
  return true;
}

void HttpsListener::AcceptFailed(QAbstractSocket::SocketError) {
  ServerLog::Write(QStringLiteral("could not take a connection: ") + errorString());
  // The listener has stopped taking connections; a descriptor is freed and
  // it goes on.
  MakeRoom();
  QTimer::singleShot(kAcceptRetryMs, this, [this] { resumeAccepting(); });
}

void HttpsListener::Dispatch(const HttpsConnection& connection, HttpRequest request) {
  mPool.start([this, id = connection.Id(), request = std::move(request)] {
    HttpReply reply;
    try {
      reply = mHandler(request);
    } catch (const std::exception& failure) {
      reply = HttpReply::Refused(500, QString::fromLocal8Bit(failure.what()));
    }
    QMetaObject::invokeMethod(
        this,
        [this, id, reply = std::move(reply)] {
          // The connection may have closed while its request was served.
          if (HttpsConnection* connection = mById.value(id)) connection->Deliver(reply);
        },
        Qt::QueuedConnection);
  });
}

void HttpsListener::Closed(HttpsConnection* connection) {
  mById.remove(connection->Id());
  mConnections.remove(connection);
  connection->deleteLater();
}
