#include "framework/FileType.h"

#include <QStringList>

QString FileType::ToString() const {
  QStringList patterns;
  for (const QString& extension : Extensions.split(u';', Qt::SkipEmptyParts)) {
    patterns.append(u'*' + (extension.startsWith(u'.') ? extension : u'.' + extension));
  }
  return Name + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

FileType FileType::ImportedType(const QString& name, const QString& extensions, const QString& macType) {
  FileType type;
  type.Name = name;
  type.Extensions = extensions;
  type.MacType = macType;
  type.MacCreator = QStringLiteral("????");
  type.Imported = true;
  return type;
}
