#include "maintenance/DatabaseTypes.h"

namespace {

FileType MakeType(const QString& name, const QString& extensions, const QString& macType) {
  FileType type;
  type.Name = name;
  type.Extensions = extensions;
  type.MacType = macType;
  type.MacCreator = QStringLiteral("????");
  type.MimeType = QString();
  type.Imported = true;
  type.ConformsTo = QString();
  return type;
}

}  // namespace

namespace DatabaseTypes {

const FileType& AlimoraRsd() {
  static const FileType type = MakeType(QStringLiteral("AlimoraRsd"), QStringLiteral("rsd"), QStringLiteral("rsd "));
  return type;
}

QString All() { return AlimoraRsd().Name + u';'; }

QList<FileType> Types() { return {AlimoraRsd()}; }

}  // namespace DatabaseTypes

namespace ConvertibleDatabases {

const FileType& AlimoraADB() {
  static const FileType type = MakeType(QStringLiteral("AlimoraADB"), QStringLiteral("adb"), QStringLiteral("TEXT"));
  return type;
}

QString All() { return AlimoraADB().Name + u';'; }

QList<FileType> Types() { return {AlimoraADB()}; }

}  // namespace ConvertibleDatabases
