#pragma once

// The clients both transfer-file benchmarks use: 100 clients as the wizard
// makes them, each with 90 days of 6 meals, over 60 foods (half supplied,
// half made by users) of food category 3.
#include "BenchProgram.h"
#include "framework/SQLiteDatabase.h"
#include "transfer/clsDataTransfer.h"

#include <QDate>
#include <QString>

namespace TransferBenchData {

constexpr int kClients = 100;
constexpr int kDays = 90;
constexpr int kMeals = 6;
constexpr int kFoods = 60;

// The rest of a client's profile, as the wizard fills it.
constexpr const char* kProfileColumns =
    "Gender, WeightGoals, BodyType, Profession, ProteinRequirements, BaseMetabolicRate, ProteinRatio, "
    "CarbohydrateRatio, FatRatio";
constexpr const char* kProfile = "1, 0, 1, 2, 1, 1800, 20, 50, 30";

// A transfer identifier in the form the export writes.
inline QString BenchTransferId(qint64 number) {
  return QStringLiteral("%1.0000.4000.8000.000000000000").arg(number, 8, 16, QLatin1Char('0')).toUpper();
}

inline void Fill(SQLiteDatabase& db) {
  db.SQLExecute("BEGIN TRANSACTION");
  for (int food = 1; food <= kFoods; ++food) {
    db.SQLExecute(QStringLiteral("INSERT INTO Food (FoodID, CategoryID, Name, Calories, Fat, Protein, ServingSize, "
                                 "Master, TransferID) VALUES (%1, 3, 'Food %1', %2, 1.5, 4.25, 1, %3, '%4')")
                      .arg(food % 2 ? food : -100000 - food)
                      .arg(40.0 + food)
                      .arg(food % 2)
                      .arg(BenchTransferId(0xF00D0000 + food)));
    db.SQLExecute(
        QStringLiteral("INSERT INTO FoodMeasure VALUES (%1, 3, 100.0)").arg(food % 2 ? food : -100000 - food));
  }
  // Measure 3 under the name a shipped database gives it, as a real export carries it.
  db.SQLExecute("INSERT INTO Measure VALUES (3, '100 gram(s)')");
  for (int client = 1; client <= kClients; ++client) {
    db.SQLExecute(QStringLiteral("INSERT INTO [User] (UserID, FirstName, LastName, BirthDate, Weight, Height, Notes, "
                                 "TransferID, %1) VALUES (%2, 'First%2', 'Last%2', '1970-01-01 00:00:00', 70.5, 5.6, "
                                 "'A note', '%3', %4)")
                      .arg(QLatin1String(kProfileColumns), QString::number(client), BenchTransferId(client),
                           QLatin1String(kProfile)));
    for (int day = 0; day < kDays; ++day) {
      const QString date = QDate(2024, 1, 1).addDays(day).toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
      for (int meal = 1; meal <= kMeals; ++meal) {
        const int food = 1 + (client + day + meal) % kFoods;
        db.SQLExecute(QStringLiteral("INSERT INTO MealItem VALUES (%1, '%2', %3, %4, 100.0, '100 gram(s)', 1.5, 3)")
                          .arg(client)
                          .arg(date)
                          .arg(meal - 1)  // meal codes run 0 to 5
                          .arg(food % 2 ? food : -100000 - food));
      }
    }
  }
  db.SQLExecute("COMMIT");
}

// The transfer file of every client, written by the program's export from
// the program's database, which it fills first.
inline QString ExportedFile(BenchProgram& program) {
  Fill(*program.mConnection);
  const QString file = program.mFolder.filePath("clients.ade");
  QList<qint32> ids;
  for (int client = 1; client <= kClients; ++client) ids.append(client);
  clsDataTransfer(program.mDatabase).Export(file, ids);
  return file;
}

}  // namespace TransferBenchData
