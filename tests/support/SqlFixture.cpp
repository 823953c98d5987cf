#include "support/SqlFixture.h"

#include <gtest/gtest.h>

void RunSql(Database& connection, const QString& sql) {
  connection.SQLExecute(sql);
  if (connection.Error()) {
    ADD_FAILURE() << "fixture SQL failed: " << connection.ErrorMessage().toStdString() << "\n" << sql.toStdString();
    connection.Rollback();
    return;
  }
  connection.Commit();
}

QVariantList ColumnValues(const RecordSetRef& rows, const QString& column) {
  QVariantList values;
  if (!rows) {
    ADD_FAILURE() << "no record set";
    return values;
  }
  for (; !rows->Eof(); rows->MoveNext()) values.append(rows->Field(column).Value());
  return values;
}

QVariantList ColumnValues(Database& connection, const QString& sql) {
  const RecordSetRef rows = connection.SQLSelect(sql);
  if (!rows) {
    ADD_FAILURE() << "fixture select failed: " << connection.ErrorMessage().toStdString();
    return {};
  }
  return ColumnValues(rows, rows->ColumnName(1));
}

NullableDate At(int year, int month, int day, int hour, int minute, int second) {
  return NullableDate::FromParts(year, month, day, hour, minute, second);
}

QString SqlDay(int year, int month, int day) {
  return QDate(year, month, day).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}
