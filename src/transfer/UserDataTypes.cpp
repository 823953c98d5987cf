#include "transfer/UserDataTypes.h"

namespace UserDataTypes {

FileType ADE() {
  FileType type;
  type.Name = QStringLiteral("ADE File");
  type.Extensions = QStringLiteral("ade");
  type.MacType = QStringLiteral("ADE ");
  type.MacCreator = QStringLiteral("????");
  type.Imported = true;
  return type;
}

QList<FileType> Types() { return {ADE()}; }

QString All() {
  QString names;
  for (const FileType& type : Types()) names += type.Name + u';';
  return names;
}

}  // namespace UserDataTypes
