#pragma once

#include "core/RuntimeException.h"

#include <QHash>
#include <QString>
#include <QVariant>

// The roots of registry-style preference names.
enum class RegRootEnum : qint64 {
  HKEY_CLASSES_ROOT = 0,
  HKEY_CURRENT_USER = 1,
  HKEY_LOCAL_MACHINE = 2,
  HKEY_USERS = 3,
};
QString RegRootText(RegRootEnum root);

// The kind of a value written with CreateKeyAndSetValue; the store keeps the
// value's own kind and does not consult it.
enum class RegValueTypeEnum : qint64 {};

// A preference value that does not exist.
class RegistryAccessErrorException : public RuntimeException {
public:
  explicit RegistryAccessErrorException(const QString& message);
};

// The program's preferences, by registry-style name: the root's text, the key
// path and the value name joined by backslashes. Names ignore letter case.
// The values live in memory; the preferences file is read and written by the
// start-up and shut-down of the application.
class clsRegistry {
public:
  // The key path under which GetPreference and SetPreference keep the
  // program's own settings.
  static QString ProgramKeyPath();
  static QString FullName(RegRootEnum root, const QString& keyPath, const QString& valueName);

  // The value under the name; raises RegistryAccessErrorException when none.
  QVariant QueryValue(RegRootEnum root, const QString& keyPath, const QString& valueName) const;
  // Stores the value under the name, creating or replacing it.
  void CreateKeyAndSetValue(RegRootEnum root, const QString& keyPath, const QString& valueName, const QVariant& value,
                            RegValueTypeEnum valueType = RegValueTypeEnum(0));

  // A setting of the program; the default when it is absent. Never raises.
  QVariant GetPreference(const QString& name, const QVariant& defaultValue = QVariant()) const;
  void SetPreference(const QString& name, const QVariant& value);

private:
  QHash<QString, QVariant> mPrefs;
};
