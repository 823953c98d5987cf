#include <gtest/gtest.h>

#include "data/clsDatabase.h"
#include "fitness/clsExerciseEnergyList.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

namespace {

// A catalogue of three exercises; client 5 does cycling and walking, and
// has a choice whose exercise left the catalogue.
class ExerciseEnergy : public ::testing::Test {
protected:
  ExerciseEnergy() {
    RunSql(mDb.Connection(), R"sql(
      INSERT INTO ExerciseEnergyNeeds (ExerciseEnergyID, ExerciseName, CaloriesPerHour)
        VALUES (1, 'Walking', 1.6), (2, 'Cycling', 2.7), (3, 'Swimming', 2.6);
      INSERT INTO UserExerciseEnergyNeeds (UserID, ExerciseEnergyID, Duration, Frequency)
        VALUES (5, 2, 60, 2), (5, 1, 30, 5), (5, 77, 20, 1), (6, 3, 45, 1);
    )sql");
  }

  static QStringList Listed(const clsExerciseEnergyList& list) {
    QStringList items;
    for (qint64 i = 1; i <= list.Count(); ++i) {
      const auto item = list.Item(i);
      items << QStringLiteral("%1 %2 %3/%4")
                   .arg(item->ExerciseName)
                   .arg(item->Selected ? "on" : "off")
                   .arg(item->Duration)
                   .arg(item->Frequency);
    }
    return items;
  }

  QVariantList Choices(int userId) {
    return ColumnValues(mDb.Connection(), QStringLiteral("select ExerciseEnergyID || ':' || Duration || ':' || "
                                                         "Frequency from UserExerciseEnergyNeeds where UserID = %1 "
                                                         "order by rowid")
                                              .arg(userId));
  }

  TempDatabase mDb;
};

TEST_F(ExerciseEnergy, TheClientsExercisesComeFirstThenTheRestOfTheCatalogue) {
  clsExerciseEnergyList list(mDb.Db());
  list.GetExerciseList(5);
  EXPECT_EQ(Listed(list), (QStringList{"Cycling on 60/2", "Walking on 30/5", "Swimming off 0/0"}));
  list.GetExerciseList(-1);  // a client not stored yet
  EXPECT_EQ(Listed(list), (QStringList{"Walking off 0/0", "Cycling off 0/0", "Swimming off 0/0"}));
  list.GetUserExerciseList(5);
  EXPECT_EQ(Listed(list), (QStringList{"Cycling on 60/2", "Walking on 30/5"}));
  list.GetUserExerciseList(9);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(ExerciseEnergy, LookupsNeverRaise) {
  clsExerciseEnergyList list(mDb.Db());
  list.GetExerciseList(5);
  EXPECT_EQ(list.Item(QStringLiteral("3"))->ExerciseName, "Swimming");
  EXPECT_EQ(list.Item(QStringLiteral("4")), nullptr);
  EXPECT_EQ(list.Item(qint64(0)), nullptr);
  EXPECT_EQ(list.Item(list.Count() + 1), nullptr);
  EXPECT_TRUE(list.HasItem(QStringLiteral("1")));
  EXPECT_FALSE(list.HasItem(QStringLiteral("01")));
  list.SelectItem(99, true);  // nothing there
  EXPECT_EQ(list.Count(), 3);

  const auto original = list.Item(QStringLiteral("2"));
  const auto copy = original->Clone();
  copy->Duration = 5;
  EXPECT_EQ(original->Duration, 60);
}

TEST_F(ExerciseEnergy, UpdateWritesTheSelectedItemsOnly) {
  clsExerciseEnergyList list(mDb.Db());
  list.GetExerciseList(5);
  list.SelectItem(1, false);
  const auto swimming = list.Item(QStringLiteral("3"));
  swimming->Selected = true;
  swimming->Duration = 40;
  swimming->Frequency = 2.5;
  list.UpdateDB(5);
  // The choice of an exercise no longer in the catalogue is dropped too.
  EXPECT_EQ(Choices(5), (QVariantList{"2:60.0:2.0", "3:40.0:2.5"}));
  EXPECT_EQ(Choices(6), (QVariantList{"3:45.0:1.0"}));

  list.GetExerciseList(-1);
  list.UpdateDB(5);
  EXPECT_TRUE(Choices(5).isEmpty());
}

TEST_F(ExerciseEnergy, AFailedUpdateKeepsTheOldChoices) {
  clsExerciseEnergyList list(mDb.Db());
  list.GetExerciseList(5);
  list.SelectItem(3, true);
  RunSql(mDb.Connection(), R"sql(
    CREATE TRIGGER NoSwimming BEFORE INSERT ON UserExerciseEnergyNeeds WHEN NEW.ExerciseEnergyID = 3
      BEGIN SELECT RAISE(ABORT, 'no swimming'); END;
  )sql");
  EXPECT_THROW(list.UpdateDB(5), RuntimeException);
  EXPECT_EQ(Choices(5), (QVariantList{"2:60.0:2.0", "1:30.0:5.0", "77:20.0:1.0"}));
  EXPECT_EQ(mDb.Db().SqlTransactionCount, 0);
}

TEST_F(ExerciseEnergy, QueriesAndStatementTexts) {
  clsDatabase& db = mDb.Db();
  EXPECT_EQ(ColumnValues(db.ExerciseEnergyList(), "ExerciseName"), (QVariantList{"Walking", "Cycling", "Swimming"}));
  EXPECT_EQ(ColumnValues(db.ExerciseEnergyListUser(5), "ExerciseEnergyID"), (QVariantList{2, 1}));
  EXPECT_EQ(db.ExerciseEnergyListUser(8)->RecordCount(), 0);
  EXPECT_EQ(ColumnValues(db.UserExerciseEnergyGetForExport({5, 6}), "UserID"), (QVariantList{5, 5, 5, 6}));
  EXPECT_EQ(ColumnValues(db.UserExerciseEnergyGetForExport({6}), "ExerciseEnergyID"), (QVariantList{3}));
  EXPECT_EQ(db.UserExerciseEnergyGetForExport({})->RecordCount(), 0);

  EXPECT_EQ(db.ExerciseEnergyListDelete_RawSql(5),
            "delete from UserExerciseEnergyNeeds WHERE UserExerciseEnergyNeeds.UserID=5; ");
  EXPECT_EQ(
      db.ExerciseEnergyListAdd_RawSql(5, 3, 30, 2.5),
      "INSERT INTO UserExerciseEnergyNeeds (UserID, ExerciseEnergyID, Duration, Frequency) VALUES (5,3,30,2.5); ");

  db.ExerciseEnergyListDelete(9);  // nothing to delete
  db.ExerciseEnergyListAdd(9, 1, 20, 3);
  db.ExerciseEnergyListAdd(9, 1, 20, 3);  // the same exercise twice is two rows
  EXPECT_EQ(ColumnValues(db.ExerciseEnergyListUser(9), "ExerciseEnergyID"), (QVariantList{1, 1}));
  db.ExerciseEnergyListDelete(9);
  EXPECT_EQ(mDb.CommittedValue("select count(*) from UserExerciseEnergyNeeds where UserID = 9").toInt(), 0);
}

}  // namespace

#include "support/SeedData.h"

namespace {

TEST(ExerciseEnergyCatalogue, TheShippedCatalogueFitsTheSchema) {
  TempDatabase db;
  ApplySeedFile(db.Connection(), QStringLiteral("exercise_energy_needs.sql"));
  clsExerciseEnergyList list(db.Db());
  list.GetExerciseList(-1);
  ASSERT_EQ(list.Count(), 15);
  // Rates per pound and hour: between yoga's 2.5 and running's 9.8 MET over 2.2.
  for (qint64 i = 1; i <= list.Count(); ++i) {
    EXPECT_GE(list.Item(i)->CaloriesPerHour, 1.1) << list.Item(i)->ExerciseName.toStdString();
    EXPECT_LE(list.Item(i)->CaloriesPerHour, 4.5) << list.Item(i)->ExerciseName.toStdString();
  }
}

}  // namespace
