#pragma once

#include "HealthCheckFixture.h"

#include "framework/SQLiteDatabase.h"

#include <QFile>
#include <memory>

// A check that finds its rows by index must leave the file as the earlier
// statements over the whole table left it: those run on a copy, and the
// two files are compared row for row.
class ReferenceFixture : public HealthCheckFixture {
protected:
  // Every row of every table but the records of what the checks still have
  // to look at, each as its quoted values, sorted within its table: meal
  // items have no key, so their order is not part of the result.
  static QStringList Dump(Database& connection) {
    QStringList lines;
    for (const QVariant& table :
         ColumnValues(connection,
                      "select name from sqlite_master where type = 'table' and name not in "
                      "('MealDayCheck', 'FoodMeasureCheck', 'RecipeSummaryCheck') order by name")) {
      const QString name = table.toString();
      QStringList values;
      for (const QVariant& column :
           ColumnValues(connection, QStringLiteral("select name from pragma_table_info('%1') order by cid").arg(name)))
        values << QStringLiteral("quote(\"%1\")").arg(column.toString().replace(u'"', QStringLiteral("\"\"")));
      QStringList rows;
      for (const QVariant& row :
           ColumnValues(connection,
                        QStringLiteral("select %1 from \"%2\"").arg(values.join(QStringLiteral(" || ',' || ")), name)))
        rows << name + QStringLiteral(": ") + row.toString();
      rows.sort();
      lines << rows;
    }
    return lines;
  }
  QString ReferencePath() const { return mDb.Folder() + QStringLiteral("/reference.rsd"); }
  // A copy of the file as it is now, for the earlier statements to run on.
  std::unique_ptr<SQLiteDatabase> Copy() {
    const QString path = ReferencePath();
    QFile::remove(path);
    RunSql(mDb.Connection(), QStringLiteral("VACUUM INTO '%1'").arg(path));
    auto copy = std::make_unique<SQLiteDatabase>(FolderItem(path));
    EXPECT_TRUE(copy->Connect());
    return copy;
  }
};
