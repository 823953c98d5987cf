#include "support/SeedData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "framework/Database.h"

void ApplySeedFile(Database& connection, const QString& fileName) {
  QFile file(SourceFilePath(QStringLiteral("library/seed/") + fileName));
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read the seed file " << fileName.toStdString();
    return;
  }
  connection.SQLExecute(QString::fromUtf8(file.readAll()));
  if (connection.Error()) ADD_FAILURE() << connection.ErrorMessage().toStdString();
  connection.Commit();
}

QString SourceFilePath(const QString& relativePath) {
  return QDir(QStringLiteral(ALIMORA_SOURCE_DIR)).filePath(relativePath);
}

QString TemplateDatabasePath() {
  return QDir(qEnvironmentVariable("ALIMORA_LIBRARY_DIR", QStringLiteral("library")))
      .filePath(QStringLiteral("AL.rsd"));
}
