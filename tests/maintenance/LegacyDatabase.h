#pragma once

#include "data/BuiltInSchema.h"
#include "framework/SQLiteDatabase.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QMap>
#include <QStringList>

// A legacy-shaped database in a SQLite file, read through SQLite's ODBC
// driver serving the Access driver's name from a private driver list
// (ODBCSYSINI), and a clean template of the built-in schema.
namespace LegacyDatabase {

inline const QStringList kRequired = {"BodyComposition",
                                      "BodyMeasurement",
                                      "CustomDietaryValues",
                                      "Exercise",
                                      "ExerciseEnergyNeeds",
                                      "Favorite",
                                      "FBodyFat",
                                      "Food",
                                      "FoodCategory",
                                      "FoodMeasure",
                                      "MBodyFat",
                                      "MealFavoriteItem",
                                      "MealItem",
                                      "Measure",
                                      "RDAValues",
                                      "Recipe",
                                      "RecipeFoods",
                                      "RecipeItem",
                                      "ReportHeader",
                                      "User",
                                      "UserExercise",
                                      "UserExerciseEnergyNeeds"};

inline void WriteDriverList(const QString& folder) {
  QFile list(folder + "/odbcinst.ini");
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("[Microsoft Access Driver (*.mdb)]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so\n");
}

inline void MakeCleanTemplate(const QString& path) {
  SQLiteDatabase clean{FolderItem(path)};
  ASSERT_TRUE(clean.CreateDatabaseFile());
  BuiltInSchema::CreateTables(clean);
  clean.Commit();
  clean.Close();
}

// The required tables (less those left out) with the legacy column names,
// a NULL in every kind of column, accents, and a table the new file lacks.
inline void Make(const QString& path, const QStringList& leaveOut = {}) {
  SQLiteDatabase db{FolderItem(path)};
  ASSERT_TRUE(db.CreateDatabaseFile());
  const QMap<QString, QString> shaped = {
      {"Food", "FoodID integer, Name varchar(80), VitE double, VitD double, Master bit, Legacy varchar(10)"},
      {"User", "UserID integer, FirstName varchar(50), UseOverride bit, BirthDate timestamp"},
      {"UserExercise", "UserID integer, \"Set\" integer"},
      {"BodyComposition", "BodyCompositionID integer, SiteMethod integer"},
      {"Measure", "MeasureID integer, Description varchar(50)"}};
  for (const QString& table : kRequired) {
    if (leaveOut.contains(table)) continue;
    db.SQLExecute("create table \"" + table + "\" (" + shaped.value(table, "Unused varchar(5)") + ")");
  }
  db.SQLExecute("create table OnlyLegacy (Anything integer)");
  db.SQLExecute("insert into OnlyLegacy values (1)");
  db.SQLExecute("insert into Food values (1, 'Crème brûlée', 2.5, 4.25, 1, 'x'), (-2, 'Mine', NULL, 1.5, 0, NULL)");
  db.SQLExecute("insert into User values (7, 'Zoë', 1, '1980-05-06 00:00:00'), (8, NULL, 0, NULL)");
  db.SQLExecute("insert into UserExercise values (7, 3)");
  db.SQLExecute("insert into BodyComposition values (1, 0), (2, 1), (3, 2), (4, 3), (5, 4), (6, 1000)");
  db.Commit();
  db.Close();
}

}  // namespace LegacyDatabase
