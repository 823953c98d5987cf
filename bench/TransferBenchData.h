#pragma once

// The clients both transfer-file benchmarks use: 100 clients as the wizard
// makes them, each with 90 days of 6 meals, over 60 foods (half supplied,
// half made by users) of food category 3. A ten-year history instead gives
// each client 417 planned days nine days apart from 2015 (2,502 items), and
// may carry a written note on every third meal.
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

// The planned days of each client: how many, how far apart, from when, and
// whether every third meal carries a written note.
struct History {
  int mDays = kDays;
  int mStep = 1;
  QDate mFirst = QDate(2024, 1, 1);
  bool mNotes = false;
};
inline History TenYears(bool notes) { return {417, 9, QDate(2015, 1, 1), notes}; }

// A transfer identifier in the form the export writes.
inline QString BenchTransferId(qint64 number) {
  return QStringLiteral("%1.0000.4000.8000.000000000000").arg(number, 8, 16, QLatin1Char('0')).toUpper();
}

inline void Fill(SQLiteDatabase& db, const History& history = {}) {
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
    for (int day = 0; day < history.mDays; ++day) {
      const QString date =
          history.mFirst.addDays(qint64(day) * history.mStep).toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
      for (int meal = 1; meal <= kMeals; ++meal) {
        if (history.mNotes && (client + day + meal) % 3 == 0) {
          db.SQLExecute(
              QStringLiteral("INSERT INTO MealSuggestion (UserID, MealDate, MealCode, Suggestion) VALUES (%1, '%2', "
                             "%3, 'Drink water')")
                  .arg(client)
                  .arg(date)
                  .arg(meal - 1));
        }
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
// the program's database, which it fills first (once a program).
inline QString ExportedFile(BenchProgram& program, const History& history = {}) {
  Fill(*program.mConnection, history);
  const QString file = program.mFolder.filePath(
      QStringLiteral("clients-%1-%2.ade").arg(history.mDays).arg(history.mNotes ? QStringLiteral("notes") : QString()));
  QList<qint32> ids;
  for (int client = 1; client <= kClients; ++client) ids.append(client);
  clsDataTransfer(program.mDatabase).Export(file, ids);
  return file;
}

}  // namespace TransferBenchData
