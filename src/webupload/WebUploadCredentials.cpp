#include "webupload/WebUploadCredentials.h"

#include "core/AppPaths.h"
#include "core/SdrKX.h"
#include "core/clsRegistry.h"
#include "framework/Base64.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The inverse of a store ring; empty unless the ring is a permutation.
QList<qint64> InverseRing(const QList<qint64>& ring) {
  if (ring.size() != 256) return {};
  QList<qint64> inverse(256, -1);
  for (qint64 b = 0; b < 256; ++b) {
    const qint64 to = ring[b] & 0xFF;
    if (inverse[to] >= 0) return {};
    inverse[to] = b;
  }
  return inverse;
}

}  // namespace

QString WebUploadCredentials::FilePath() {
  const auto folder = AppPaths::GetPreferencesFolder();
  if (!folder) return QString();
  return QDir(folder->NativePath()).filePath(QStringLiteral("Web Service Login"));
}

bool WebUploadCredentials::Store(const WebUploadCredentials& login) {
  const QString path = FilePath();
  if (path.isEmpty()) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.setPermissions(kOwnerOnly);
  file.write(Base64::Encode(login.UserName.toUtf8(), 0).toLatin1() + '\n');
  file.write(Base64::Encode(login.Password.toUtf8(), 0).toLatin1() + '\n');
  if (!file.commit()) return false;
  // QSaveFile may keep the mode of a file it replaced.
  return QFile::setPermissions(path, kOwnerOnly);
}

WebUploadCredentials WebUploadCredentials::Load(clsRegistry& registry) {
  MoveFromPreferences(registry);
  WebUploadCredentials login;
  QFile file(FilePath());
  if (FilePath().isEmpty() || !file.open(QIODevice::ReadOnly)) return login;
  const QList<QByteArray> lines = file.readAll().split('\n');
  if (lines.size() < 2) return login;
  login.UserName = QString::fromUtf8(Base64::Decode(QString::fromLatin1(lines[0])));
  login.Password = QString::fromUtf8(Base64::Decode(QString::fromLatin1(lines[1])));
  return login;
}

void WebUploadCredentials::MoveFromPreferences(clsRegistry& registry) {
  const QVariant user = registry.GetPreference(UserNamePreference());
  const QVariant password = registry.GetPreference(PasswordPreference());
  if (!user.isValid() && !password.isValid()) return;
  const QList<qint64> load =
      InverseRing(SdrKX::IntegerStringToRing(registry.GetPreference(RingSetting()).toString().trimmed()));
  if (!load.isEmpty() && user.typeId() == QMetaType::QString && password.typeId() == QMetaType::QString) {
    const auto read = [&load](const QVariant& value) {
      return QString::fromUtf8(SdrKX::Translate(Base64::Decode(value.toString()), load));
    };
    if (!Store({read(user), read(password)})) return;  // keep them for the next try
  }
  registry.DeleteValue(RegRootEnum::HKEY_LOCAL_MACHINE, clsRegistry::ProgramKeyPath(), UserNamePreference());
  registry.DeleteValue(RegRootEnum::HKEY_LOCAL_MACHINE, clsRegistry::ProgramKeyPath(), PasswordPreference());
  registry.StorePreferences();
}
