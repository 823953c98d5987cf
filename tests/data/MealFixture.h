#pragma once

#include "data/clsDatabase.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <QStringList>

// A database with the built-in schema holding:
// - clients 1 Ann Smith (150 lb, RMR 1500) and 2 Bob Jones, and the
//   template client 3 "Template 1800" (Master 1);
// - categories 10 "Fruit", 20 "Vegetables", 30 "Cereals"; foods 100
//   "Apple" (50 kcal), 101 "Baked potato" (90), the user's food -7
//   "Vegetable soup" (40) and 102 "Kellogg's cereal" (380), each with a
//   ServingSize of 1;
// - Ann's 5 March 2024: breakfast cereal (30 g "cup", MeasureID 5) and
//   apple (182 g "medium", no MeasureID), lunch 2 soups (250 g "bowl",
//   MeasureID 7), with the notes "Eat slowly" and "Don't skip"; her 6 March:
//   breakfast half an apple (182 g "medium"), dinner potato with gram weight
//   0 and a blank (NULL) note;
// - Bob's 5 March: breakfast 2 apples (182 g "medium"); the template's
//   1 January: lunch potato;
// - one ReportHeader row.
class MealFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Exec(R"sql(
      INSERT INTO [User] (UserID, FirstName, LastName, Gender, BirthDate, Weight, BodyFatPctGoal, Master)
        VALUES (1, 'Ann', 'Smith', 1, '1980-02-01 00:00:00', 150, 1500, 0),
               (2, 'Bob', 'Jones', 0, '1975-07-04 00:00:00', 200, 1900, 0),
               (3, 'Template', '1800', 0, NULL, 0, 0, 1);
      INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name)
        VALUES (10, 1, 1, 'Fruit'), (20, 2, 4, 'Vegetables'), (30, 3, 5, 'Cereals');
      INSERT INTO Food (FoodID, CategoryID, Name, Calories, Fat, Protein, Carbohydrates, ServingSize, Master)
        VALUES (100, 10, 'Apple', 50, 0.2, 0.3, 14, 1, 1),
               (101, 20, 'Baked potato', 90, 0.1, 2.5, 21, 1, 1),
               (-7, 20, 'Vegetable soup', 40, 1, 2, 6, 1, 0),
               (102, 30, 'Kellogg''s cereal', 380, 1, 7, 84, 1, 1);
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, MeasureID)
        VALUES (1, '2024-03-05 00:00:00', 0, 102, 30, 'cup', 1, 5),
               (1, '2024-03-05 00:00:00', 0, 100, 182, 'medium', 1, NULL),
               (1, '2024-03-05 00:00:00', 2, -7, 250, 'bowl', 2, 7),
               (1, '2024-03-06 00:00:00', 0, 100, 182, 'medium', 0.5, NULL),
               (1, '2024-03-06 00:00:00', 4, 101, 0, 'serving(s)', 1, NULL),
               (2, '2024-03-05 00:00:00', 0, 100, 182, 'medium', 2, NULL),
               (3, '2024-01-01 00:00:00', 2, 101, 173, 'serving(s)', 1, NULL);
      INSERT INTO MealSuggestion (UserID, MealDate, MealCode, Suggestion)
        VALUES (1, '2024-03-05 00:00:00', 0, 'Eat slowly'),
               (1, '2024-03-05 00:00:00', 2, 'Don''t skip'),
               (1, '2024-03-06 00:00:00', 4, NULL);
      INSERT INTO ReportHeader (NameOrganization, Address, City, State, Zip, Phone, Fax, Email, Footer1, Footer2, Footer3)
        VALUES ('Health Clinic', '1 Main St', 'Springfield', 'IL', '62701', '555-0100', '555-0101',
                'info@clinic.test', 'Footer one', 'Footer two', 'Footer three');
    )sql");
  }

  void Exec(const QString& sql) { RunSql(mDb.Connection(), sql); }

  // The first column of every row, as a second connection sees them.
  QVariantList Committed(const QString& sql) {
    const auto reader = mDb.NewConnection();
    return ColumnValues(*reader, sql);
  }

  // Every stored meal item and note, one text a row, as a second connection
  // sees them: the whole stored state of the meal tables.
  QStringList StoredMeals() {
    QStringList rows;
    for (const QVariant& row : Committed(QStringLiteral(
             "SELECT 'item ' || UserID || ' ' || MealDate || ' ' || MealCode || ' ' || FoodID || ' ' || GramWeight || "
             "' ' || IFNULL(Measure, '-') || ' ' || NumberOfServings || ' ' || IFNULL(MeasureID, 'NULL') FROM MealItem "
             "UNION ALL SELECT 'note ' || IFNULL(UserID, '-') || ' ' || IFNULL(MealDate, '-') || ' ' || "
             "IFNULL(MealCode, '-') || ' ' || IFNULL(Suggestion, 'NULL') FROM MealSuggestion ORDER BY 1"))) {
      rows << row.toString();
    }
    return rows;
  }

  clsDatabase& Db() { return mDb.Db(); }

  TempDatabase mDb;
};
