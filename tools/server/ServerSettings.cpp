#include "server/ServerSettings.h"

#include "core/RuntimeException.h"
#include "enterprise/EnterpriseSettings.h"

#include <QFile>
#include <QSettings>

ServerSettings ServerSettings::Load(const QString& path) {
  if (!QFile::exists(path)) throw RuntimeException(-1, QStringLiteral("No settings file \"%1\".").arg(path));
  RequireOwnerOnly(path);
  QSettings file(path, QSettings::IniFormat);
  file.beginGroup(QStringLiteral("Server"));
  ServerSettings settings;
  settings.Address = file.value(QStringLiteral("Address"), QStringLiteral("127.0.0.1")).toString();
  settings.Port = quint16(file.value(QStringLiteral("Port"), 8082).toUInt());
  settings.Certificate = file.value(QStringLiteral("Certificate")).toString();
  settings.CertificateKey = file.value(QStringLiteral("CertificateKey")).toString();
  settings.MessageKey = file.value(QStringLiteral("MessageKey")).toString().toUtf8();
  settings.ServerPrivateKey = file.value(QStringLiteral("ServerPrivateKey")).toString().trimmed();
  settings.ClientPublicKey = file.value(QStringLiteral("ClientPublicKey")).toString().trimmed();
  settings.DatabasePath = file.value(QStringLiteral("DatabasePath")).toString();
  settings.DatabaseKey = file.value(QStringLiteral("DatabaseKey")).toString();
  settings.SessionDatabase = file.value(QStringLiteral("SessionDatabase")).toString();
  settings.MaxClients = file.value(QStringLiteral("MaxClients"), 0).toLongLong();
  if (settings.MessageKey.size() != 32 || settings.ServerPrivateKey.isEmpty() || settings.ClientPublicKey.isEmpty() ||
      settings.Certificate.isEmpty() || settings.CertificateKey.isEmpty() || settings.SessionDatabase.isEmpty()) {
    throw RuntimeException(-1, QStringLiteral("The settings file \"%1\" is incomplete.").arg(path));
  }
  RequireOwnerOnly(settings.CertificateKey);
  return settings;
}
