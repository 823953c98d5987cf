#include "maintenance/DatabaseTypes.h"

namespace DatabaseTypes {

const FileType& AlimoraRsd() {
  static const FileType type =
      FileType::ImportedType(QStringLiteral("AlimoraRsd"), QStringLiteral("rsd"), QStringLiteral("rsd "));
  return type;
}

QString All() { return AlimoraRsd().Name + u';'; }

QList<FileType> Types() { return {AlimoraRsd()}; }

}  // namespace DatabaseTypes

namespace ConvertibleDatabases {

const FileType& AlimoraADB() {
  static const FileType type =
      FileType::ImportedType(QStringLiteral("AlimoraADB"), QStringLiteral("adb"), QStringLiteral("TEXT"));
  return type;
}

QString All() { return AlimoraADB().Name + u';'; }

QList<FileType> Types() { return {AlimoraADB()}; }

}  // namespace ConvertibleDatabases
