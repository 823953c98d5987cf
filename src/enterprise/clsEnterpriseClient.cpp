#include "enterprise/clsEnterpriseClient.h"

#include "app/basMain.h"
#include "app/clsRegistry.h"
#include "core/RuntimeException.h"
#include "core/Universals.h"
#include "core/UserPrompt.h"
#include "core/VarTypes.h"
#include "framework/NetworkInterfaces.h"
#include "framework/Timer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaObject>
#include <QUrl>

namespace {

QString UnreachableText() {
  return QStringLiteral(
      "The server could not be reached. You may want to check your computer's network connection. If this problem "
      "persists please contact your organization's technical support team.");
}

QString MachineUserName() {
  QString name = qEnvironmentVariable("USER");
  if (name.isEmpty()) name = qEnvironmentVariable("LOGNAME");
  return name;
}

}  // namespace

QString clsEnterpriseClient::LostAnnouncement() {
  return QStringLiteral(
      "This application will have to disconnect from the database and quit in 1 minute. If you are still able to, "
      "please save any unsaved work now.");
}

QString clsEnterpriseClient::QuitNowMessage() {
  return QStringLiteral(
      "This application has to quit now due to a disconnect from the server. If you interrupt the quit a force quit "
      "will be initiated in 60 seconds.");
}

clsEnterpriseClient::clsEnterpriseClient() = default;

clsEnterpriseClient::~clsEnterpriseClient() {
  PingTimerClose();
  JoinPing();
}

clsEnterpriseClient* clsEnterpriseClient::Singleton() {
  static clsEnterpriseClient* instance = new clsEnterpriseClient();
  return instance;
}

bool clsEnterpriseClient::HasValidServerInfo() {
  const clsRegistry& store = basMain::Registry();
  const QVariant address = store.GetPreference(QStringLiteral("EnterpriseServerAddress"));
  const QVariant port = store.GetPreference(QStringLiteral("EnterpriseServerPort"));
  return VarTypes::IsStringKX(address) && VarTypes::IsNumericKX(port);
}

void clsEnterpriseClient::SetSettings(const std::optional<EnterpriseSettings>& settings) {
  mGivenSettings = settings.has_value();
  mSettings = settings;
}

HttpClient clsEnterpriseClient::MakeHttp(const EnterpriseSettings& settings, qint64 timeoutMs) {
  HttpClient http;
  http.SetTimeoutMs(timeoutMs);
  http.SetSecureOnly(true);
  http.SetTrustedCertificateFile(settings.ServerCertificate);
  return http;
}

QString clsEnterpriseClient::PathStart() const {
  return QStringLiteral("https://") + mServerAddress + u':' + VarTypes::ToStringCode(mServerPort) +
         QStringLiteral("/api/");
}

void clsEnterpriseClient::Open(const QString& address, qint64 port) {
  // A session still open is ended first: the server would otherwise keep it
  // until its pings stop.
  if (mClientSession) Close();
  mForceQuit = false;
  mFailedPings = 0;
  mServerAddress = address;
  mServerPort = port;
  // Read at each opening, so a settings file put in place while the error
  // window is open counts at Try Again.
  if (!mGivenSettings) mSettings = EnterpriseSettings::LoadInstalled();
  if (const QString problem = mSettings->Problem(); !problem.isEmpty()) Universals::ThrowErrorKX({problem});
  Connect();
  try {
    PingTimerOpen();
  } catch (const RuntimeException&) {
    Disconnect();
    mClientSession.reset();
    throw;
  }
}

QString clsEnterpriseClient::ClockRefusalText(qint64 differenceSeconds) {
  const qint64 minutes = qMax<qint64>(1, (qAbs(differenceSeconds) + 30) / 60);
  return QStringLiteral(
             "The server will not allow a connection from this client because this computer's clock differs from the "
             "server's by %1 %2: set the clock (its date, time and time zone), then try again.")
      .arg(minutes)
      .arg(minutes == 1 ? QStringLiteral("minute") : QStringLiteral("minutes"));
}

std::unique_ptr<clsClientSession> clsEnterpriseClient::ConnectExchange(const EnterpriseSettings& settings,
                                                                       const QString& baseUrl,
                                                                       clsClientSession& request, qint64 timeoutMs) {
  const QString body = request.NetworkEncode(settings.MessageKey, settings.ClientPrivateKey);
  const HttpResponse reply =
      MakeHttp(settings, timeoutMs).Post(baseUrl + QStringLiteral("v1/connect"), body.toUtf8(), QStringLiteral("text"));
  if (reply.CertificateRefused) {
    Universals::ThrowErrorKX(
        {QStringLiteral("The server's certificate is not the one this computer trusts (ServerCertificate of its "
                        "enterprise settings names that one). The reason given: ") +
         reply.ErrorMessage});
  }
  const qint64 status = reply.Success ? reply.StatusCode : 0;
  switch (status) {
    case 200: break;
    case 401: {
      // A request refused for its time carries the difference the server saw.
      const QJsonObject refusal = QJsonDocument::fromJson(reply.Body).object();
      if (const QJsonValue seconds = refusal.value(QStringLiteral("ClockDifferenceSeconds")); seconds.isDouble()) {
        Universals::ThrowErrorKX({ClockRefusalText(qint64(seconds.toDouble()))});
      }
      Universals::ThrowErrorKX(
          {"The server will not allow a connection from this client. This could be due to a "
           "version mismatch, or this system may have been blocked."});
    }
    case 429:
      Universals::ThrowErrorKX(
          {"The server is already serving as many clients as it allows. Please try connecting "
           "again later."});
    case 503:
      Universals::ThrowErrorKX(
          {"The server is not allowing connections from any clients at this time. Please try "
           "connecting again later."});
    default: Universals::ThrowErrorKX({UnreachableText()});
  }
  auto session = std::make_unique<clsClientSession>();
  session->NetworkDecode(settings.MessageKey, settings.ServerPublicKey, QString::fromUtf8(reply.Body));
  // The reply must answer this request: a reply recorded earlier carries the
  // nonce of its own request.
  if (session->ReceivedNonce() != request.Nonce()) Universals::ThrowErrorKX({"Invalid data signature."});
  return session;
}

void clsEnterpriseClient::Connect() {
  clsClientSession request;
  const QVariant clientId = basMain::Registry().GetPreference(QStringLiteral("ClientId"));
  request.ClientId = clientId.isValid() ? clientId.toString() : QString();
  request.MachineUsername = MachineUserName();
  if (NetworkInterfaces::Count() > 0) {
    request.MacAddress = NetworkInterfaces::HardwareAddress(0);
    request.MachineAddress = NetworkInterfaces::IpAddress(0);
  }
  request.PlatformId = QStringLiteral("linux");
  // The time of the request: the server answers a request once, and only
  // near that time.
  request.Connected = mClock ? mClock() : QDateTime::currentDateTimeUtc();
  mClientSession = ConnectExchange(*mSettings, PathStart(), request, mConnectTimeoutMs);
  ++mGeneration;
}

void clsEnterpriseClient::Disconnect() {
  const QString url = PathStart() + QStringLiteral("v1/disconnect?session-id=") +
                      QString::fromLatin1(QUrl::toPercentEncoding(mClientSession->SessionId));
  const HttpResponse reply = MakeHttp(*mSettings, mRequestTimeoutMs).Get(url);
  if (!reply.Success || reply.StatusCode != 200) {
    UserPrompt::Current().ShowMessage(
        QStringLiteral("The client did not disconnect from the Enterprise server in a clean fashion."));
  }
}

void clsEnterpriseClient::Close() {
  if (!mClientSession) return;
  PingTimerClose();
  JoinPing();
  try {
    Disconnect();
  } catch (const RuntimeException& failure) {
    UserPrompt::Current().ShowMessage(failure.Message);
  }
  mClientSession.reset();
  ++mGeneration;
}

// ---- keep-alive ----

void clsEnterpriseClient::PingTimerOpen() {
  if (mPingTimer) return;
  mPingTimer = std::make_unique<Timer>();
  connect(mPingTimer.get(), &Timer::Action, this, [this] { PingTimerAction(); });
  mPingTimer->SetPeriod(mPingPeriodMs);
  mPingTimer->SetMode(Timer::ModeMultiple);
}

void clsEnterpriseClient::PingTimerClose() {
  if (!mPingTimer) return;
  mPingTimer->SetMode(Timer::ModeOff);
  mPingTimer->disconnect(this);
  mPingTimer.reset();
}

void clsEnterpriseClient::PingTimerAction() {
  try {
    PingStart();
  } catch (const RuntimeException& failure) {
    SessionLost(failure.Message);
  }
}

void clsEnterpriseClient::PingStart() {
  if (mForceQuit) {
    if (mPingTimer) mPingTimer->SetMode(Timer::ModeOff);
    // Nobody has closed the announcement: the quit armed with it comes, and
    // no second box is stacked on the first.
    if (mAnnouncing) return;
    UserPrompt::Current().ShowMessage(QuitNowMessage());
    if (mQuitActions.RequestQuit) mQuitActions.RequestQuit();
    if (mQuitActions.ArmForcedQuit) mQuitActions.ArmForcedQuit(60000);
    return;
  }
  if (mPingRunning.load() || !mClientSession) return;
  JoinPing();
  const QString url = PathStart() + QStringLiteral("v1/ping?session-id=") +
                      QString::fromLatin1(QUrl::toPercentEncoding(mClientSession->SessionId));
  mPingRunning = true;
  mPingTask = std::thread([this, url, http = MakeHttp(*mSettings, mRequestTimeoutMs), generation = mGeneration] {
    const HttpResponse reply = http.Get(url);
    const PingResult result{reply.Success, reply.StatusCode};
    mPingRunning = false;
    QMetaObject::invokeMethod(
        this, [this, generation, result] { PingFinish(generation, result); }, Qt::QueuedConnection);
  });
}

void clsEnterpriseClient::PingFinish(quint64 generation, PingResult result) {
  if (generation != mGeneration || !mClientSession || mForceQuit) return;
  if (result.Replied && result.Status == 200) {
    mClientSession->LastPing = QDateTime::currentDateTimeUtc();
    mFailedPings = 0;
    return;
  }
  if (result.Replied && result.Status == 401) {
    // The server has asked this client to disconnect.
    SessionLost();
    return;
  }
  // A single lost ping (a busy network, a server restarting) is no lost
  // session: only several in a row are.
  if (++mFailedPings >= kFailedPingsToQuit) SessionLost();
}

void clsEnterpriseClient::SessionLost(const QString& reason) {
  if (mForceQuit) return;
  mForceQuit = true;
  // Armed before any message box: a program nobody attends closes the
  // shared database and quits when the announcement says, whatever boxes
  // are left open.
  if (mQuitActions.ArmForcedQuit) mQuitActions.ArmForcedQuit(mQuitDelayMs);
  mAnnouncing = true;
  if (reason.isEmpty()) {
    UserPrompt::Current().ShowMessage(LostAnnouncement());
  } else {
    Universals::MsgBoxLines(LostAnnouncement(), reason);
  }
  mAnnouncing = false;
}

void clsEnterpriseClient::JoinPing() {
  if (mPingTask.joinable()) mPingTask.join();
}
