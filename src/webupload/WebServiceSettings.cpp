#include "webupload/WebServiceSettings.h"
#include "core/Preferences.h"

#include "core/AppPaths.h"
#include "core/ProgramEnums.h"
#include "core/clsRegistry.h"

#include <QFile>
#include <QMap>

namespace {

QMap<QString, QString> LibraryDefaults() {
  QMap<QString, QString> values;
  const auto path = AppPaths::GetLibraryFolder().Child(QStringLiteral("webservice.txt"));
  if (!path) return values;
  QFile file(path->NativePath());
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return values;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    const qsizetype equals = line.indexOf(u'=');
    if (line.startsWith(u'#') || equals <= 0) continue;
    values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
  }
  return values;
}

}  // namespace

WebServiceSettings WebServiceSettings::Load() {
  const QMap<QString, QString> defaults = LibraryDefaults();
  const auto value = [&](const QString& name) {
    return Preferences::Store().GetPreference(name, defaults.value(name)).toString().trimmed();
  };
  WebServiceSettings settings;
  settings.ServiceHost = value(HostSetting());
  settings.ServiceDomain = value(DomainSetting());
  settings.EmailPageUrl = value(EmailPageSetting());
  settings.SignUpUrl = value(SignUpSetting());
  settings.TutorialUrl = value(TutorialSetting());
  return settings;
}
