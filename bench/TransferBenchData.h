#pragma once

// The clients both transfer-file benchmarks use: 100 clients, each with 90
// days of 6 meals, over 60 foods (half supplied, half made by users).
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

inline void Fill(SQLiteDatabase& db) {
  db.SQLExecute("BEGIN TRANSACTION");
  for (int food = 1; food <= kFoods; ++food) {
    db.SQLExecute(QStringLiteral("INSERT INTO Food (FoodID, CategoryID, Name, Calories, Fat, Protein, Master, "
                                 "TransferID) VALUES (%1, 3, 'Food %1', %2, 1.5, 4.25, %3, 'F%1')")
                      .arg(food % 2 ? food : -100000 - food)
                      .arg(40.0 + food)
                      .arg(food % 2));
    db.SQLExecute(
        QStringLiteral("INSERT INTO FoodMeasure VALUES (%1, 3, 100.0)").arg(food % 2 ? food : -100000 - food));
  }
  db.SQLExecute("INSERT INTO Measure VALUES (3, '100 g')");
  for (int client = 1; client <= kClients; ++client) {
    // With the ratios every client the wizard stores has.
    db.SQLExecute(QStringLiteral("INSERT INTO [User] (UserID, FirstName, LastName, BirthDate, Weight, Height, Notes, "
                                 "TransferID, CarbohydrateRatio, FatRatio, ProteinRatio) VALUES (%1, 'First%1', "
                                 "'Last%1', '1970-01-01 00:00:00', 70.5, 5.6, 'A note', 'T%1', 50, 30, 20)")
                      .arg(client));
    for (int day = 0; day < kDays; ++day) {
      const QString date = QDate(2024, 1, 1).addDays(day).toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
      for (int meal = 1; meal <= kMeals; ++meal) {
        const int food = 1 + (client + day + meal) % kFoods;
        db.SQLExecute(QStringLiteral("INSERT INTO MealItem VALUES (%1, '%2', %3, %4, 150.5, '100 g', 1.5, 3)")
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
  clsDataTransfer().Export(file, ids);
  return file;
}

}  // namespace TransferBenchData
