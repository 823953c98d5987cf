#pragma once

#include "data/clsDatabase.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <QStringList>

// A database with the built-in schema and the FoodMeasure key holding:
// - categories 20 "Vegetables" (CategoryOrder 1) and 10 "Beverages" (2);
// - supplied foods 100 "Baked potato", 101 "Potato salad", 102 "Potatoes,
//   mashed", 103 "Orange", 104 "Blood orange juice"; user foods -7
//   "O'Brien potatoes" and -3 "100% orange juice";
// - measures 3 "serving(s)", 9 "gram(s)", 9999 "cup", 10000 "bowl"; food
//   100 in 9 (1 g) and 3 (173 g), food -7 in 9 (1 g) and 3 (150 g);
// - clients 1 Ann Smith and 2 Bob Jones. Ann's meals of 5 March 2024: -7 at
//   breakfast and at dinner (00:00:00), 100 at 23:59:59; 103 the evening
//   before, 104 the morning after. Bob has 100 on 4 March.
class FoodFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Db().Patch_Duplicate_FoodMeasures();
    Exec(R"sql(
      INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name)
        VALUES (20, 1, 4, 'Vegetables'), (10, 2, 7, 'Beverages');
      INSERT INTO Food (FoodID, CategoryID, Name, Calories, Fat, Protein, Carbohydrates, ServingSize,
                        MaxIntakeMale, MaxIntakeFemale, Master)
        VALUES (100, 20, 'Baked potato', 93, 0.1, 2.5, 21, 100, 3, 2, 1),
               (101, 20, 'Potato salad', 143, 8.2, 2.7, 11, 100, 0, 0, 1),
               (102, 20, 'Potatoes, mashed', 83, 0.6, 1.9, 17, 100, 0, 0, 1),
               (103, 10, 'Orange', 47, 0.1, 0.9, 12, 100, 0, 0, 1),
               (104, 10, 'Blood orange juice', 45, 0.2, 0.7, 10, 100, 0, 0, 1),
               (-7, 20, 'O''Brien potatoes', 160, 6, 3, 24, 150, 4, 3, 0),
               (-3, 10, '100% orange juice', 112, 0.5, 1.7, 26, 250, 2, 1, 0);
      INSERT INTO Measure (MeasureID, Description)
        VALUES (3, 'serving(s)'), (9, 'gram(s)'), (9999, 'cup'), (10000, 'bowl');
      INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight)
        VALUES (100, 9, 1), (100, 3, 173), (-7, 9, 1), (-7, 3, 150);
      INSERT INTO [User] (UserID, FirstName, LastName, Master) VALUES (1, 'Ann', 'Smith', 0), (2, 'Bob', 'Jones', 0);
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, NumberOfServings)
        VALUES (1, '2024-03-05 00:00:00', 0, -7, 150, 1),
               (1, '2024-03-05 00:00:00', 4, -7, 300, 2),
               (1, '2024-03-05 23:59:59', 4, 100, 173, 1),
               (1, '2024-03-04 23:59:59', 5, 103, 100, 1),
               (1, '2024-03-06 00:00:00', 0, 104, 100, 1),
               (2, '2024-03-04 00:00:00', 2, 100, 173, 1);
    )sql");
  }

  void Exec(const QString& sql) { RunSql(mDb.Connection(), sql); }

  // The first column of every row, as a second connection sees them.
  QVariantList Committed(const QString& sql) {
    const auto reader = mDb.NewConnection();
    return ColumnValues(*reader, sql);
  }

  // The FoodMeasure rows of a food as "MeasureID:GramWeight", by MeasureID.
  QStringList MeasureRows(qint32 foodId) {
    QStringList rows;
    const RecordSetRef records = mDb.Connection().SQLSelect(
        QStringLiteral("select MeasureID, GramWeight from FoodMeasure where FoodID = %1 order by MeasureID")
            .arg(foodId));
    for (; records && !records->Eof(); records->MoveNext()) {
      rows << records->IdxField(1).StringValue() + u':' + QString::number(records->IdxField(2).DoubleValue());
    }
    return rows;
  }

  clsDatabase& Db() { return mDb.Db(); }

  TempDatabase mDb;
};
