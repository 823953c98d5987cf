#pragma once

#include "data/clsDatabase.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <QStringList>

// A database with the built-in schema holding two clients (1 "Ann O'Brien",
// 2 "Zoë Ångström"), one template (3), a supplied and a user food, a
// supplied and a user exercise, and for each client one row in every table
// that belongs to a client, plus an invoice, a payment and an appointment.
class ClientFixture : public ::testing::Test {
protected:
  // The tables a client delete empties, with their client column.
  static const QStringList& ClientTables() {
    static const QStringList tables = {"User",
                                       "BodyComposition",
                                       "Favorite",
                                       "MealItem",
                                       "UserExerciseLog",
                                       "BodyMeasurement",
                                       "bodyprofile",
                                       "FAM",
                                       "MealSuggestion",
                                       "UserExercise",
                                       "UserExerciseEnergyNeeds",
                                       "CustomDietaryValues"};
    return tables;
  }
  static const QStringList& FinancialTables() {
    static const QStringList tables = {"Invoice", "Transactions", "UserAppointment"};
    return tables;
  }

  void SetUp() override {
    Exec(R"sql(
      INSERT INTO [User] (UserID, FirstName, LastName, BirthDate, Master, WebUpload, WeightGoals, BaseMetabolicRate,
                          Email1, TransferID)
        VALUES (1, 'Ann', 'O''Brien', '1980-05-01 00:00:00', 0, 0, 0, 2000, 'ann@example.org', 'client-1'),
               (2, 'Zoë', 'Ångström', '1975-02-03 00:00:00', 0, 0, 1, 2200, NULL, 'it''s-2'),
               (3, 'Lose', 'Template', '1900-01-01 00:00:00', 1, 0, 0, 1800, NULL, NULL);
      INSERT INTO Food (FoodID, Name, Master, TransferID) VALUES (10, 'Apple', 1, NULL), (-1, 'Granny''s bread', 0, 'food''1');
      INSERT INTO Exercise (ExerciseID, ExerciseName, TransferID) VALUES (5, 'Walking', NULL), (-2, 'Plank', 'ex''2');
      INSERT INTO Measure (MeasureID, Description) VALUES (1, 'cup');
      INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES (-1, 1, 80);
    )sql");
    for (const char* id : {"1", "2"}) {
      Exec(QStringLiteral(R"sql(
        INSERT INTO BodyComposition (UserID, CompositionDate, Weight) VALUES (%1, '2024-03-01 00:00:00', 70);
        INSERT INTO Favorite (UserId, FoodID, GramWeight) VALUES (%1, 10, 100);
        INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, NumberOfServings)
          VALUES (%1, '2024-03-01 00:00:00', 1, 10, 150, 1);
        INSERT INTO UserExerciseLog (UserID, ExerciseID, ExerciseDate, Duration) VALUES (%1, 5, '2024-03-01 00:00:00', 30);
        INSERT INTO BodyMeasurement (UserID, MeasurementDate, Waist) VALUES (%1, '2024-03-01 00:00:00', 80);
        INSERT INTO bodyprofile (UserID, BodyProfileDate, Weight, Waist, Hips, Chest, Thigh, UpperArm)
          VALUES (%1, '2024-03-01 00:00:00', 70, 80, 95, 90, 55, 30);
        INSERT INTO FAM (FamDate, UserID, BeatsPerMinute) VALUES ('2024-03-0%1 00:00:00', %1, 80);
        INSERT INTO MealSuggestion (UserID, MealDate, MealCode, Suggestion) VALUES (%1, '2024-03-01 00:00:00', 1, 'More greens');
        INSERT INTO UserExercise (UserID, ExerciseID, ExerciseDate, Sets) VALUES (%1, 5, '2024-03-01 00:00:00', 3);
        INSERT INTO UserExerciseEnergyNeeds (UserID, ExerciseEnergyID, Duration) VALUES (%1, 1, 30);
        INSERT INTO CustomDietaryValues (UserID, ProteinRatio, FatRatio, CarbohydrateRatio, TotalCalories)
          VALUES (%1, 30, 30, 40, 2000);
        INSERT INTO Invoice (InvoiceNumber, InvoiceDate, UserID) VALUES (10%1, '2024-03-01 00:00:00', %1);
        INSERT INTO Transactions (UserID, TransactionDate, Amount) VALUES (%1, '2024-03-01 00:00:00', 50);
        INSERT INTO UserAppointment (AppointmentID, UserID) VALUES (1, %1);
      )sql")
               .arg(QLatin1String(id)));
    }
  }

  // Runs statements on the connection and commits them.
  void Exec(const QString& sql) {
    mDb.Connection().SQLExecute(sql);
    ASSERT_FALSE(mDb.Connection().Error()) << mDb.Connection().ErrorMessage().toStdString();
    mDb.Connection().Commit();
  }

  // The rows of a client in a table, as a second connection sees them.
  qint64 CommittedRows(const QString& table, int userId) const {
    return mDb.CommittedValue(QStringLiteral("select count(*) from [%1] where UserID = %2").arg(table).arg(userId))
        .toLongLong();
  }

  // A column of every row as integers, in the order the record set gives them.
  static QList<qint64> Ids(const RecordSetRef& rows, const char* column) {
    QList<qint64> values;
    for (; rows && !rows->Eof(); rows->MoveNext()) values << rows->Field(column).IntegerValue();
    return values;
  }
  static qint64 RowCount(const RecordSetRef& rows) { return rows ? rows->RecordCount() : -1; }

  clsDatabase& Db() { return mDb.Db(); }

  TempDatabase mDb;
};
