#include "app/clsRegistry.h"

QString RegRootText(RegRootEnum root) {
  switch (root) {
    case RegRootEnum::HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegRootEnum::HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case RegRootEnum::HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegRootEnum::HKEY_USERS: return QStringLiteral("HKEY_USERS");
  }
  return QString();
}

RegistryAccessErrorException::RegistryAccessErrorException(const QString& message) : RuntimeException(-1, message) {}

QString clsRegistry::ProgramKeyPath() { return QStringLiteral("SOFTWARE\\OrvantaSystems\\Alimra32"); }

QString clsRegistry::FullName(RegRootEnum root, const QString& keyPath, const QString& valueName) {
  return RegRootText(root) + u'\\' + keyPath + u'\\' + valueName;
}

QVariant clsRegistry::QueryValue(RegRootEnum root, const QString& keyPath, const QString& valueName) const {
  const QString name = FullName(root, keyPath, valueName);
  const auto value = mPrefs.constFind(name.toLower());
  if (value == mPrefs.constEnd()) throw RegistryAccessErrorException(QStringLiteral("No value \"%1\".").arg(name));
  return *value;
}

void clsRegistry::CreateKeyAndSetValue(RegRootEnum root, const QString& keyPath, const QString& valueName,
                                       const QVariant& value, RegValueTypeEnum) {
  mPrefs.insert(FullName(root, keyPath, valueName).toLower(), value);
}

QVariant clsRegistry::GetPreference(const QString& name, const QVariant& defaultValue) const {
  return mPrefs.value(FullName(RegRootEnum::HKEY_LOCAL_MACHINE, ProgramKeyPath(), name).toLower(), defaultValue);
}

void clsRegistry::SetPreference(const QString& name, const QVariant& value) {
  CreateKeyAndSetValue(RegRootEnum::HKEY_LOCAL_MACHINE, ProgramKeyPath(), name, value);
}
