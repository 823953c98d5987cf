#include "ClientFixture.h"

#include "framework/Dictionary.h"

#include <algorithm>
#include <functional>

namespace {

class TransferQueries : public ClientFixture {
protected:
  static QList<qint64> Sorted(QList<qint64> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

TEST_F(TransferQueries, IdentifiersAreSetAndFoundExactly) {
  struct Kind {
    const char* name;
    std::function<void(qint32, const QString&)> set;
    std::function<qint32(const QString&)> find;
    qint32 id;
  };
  clsDatabase& db = Db();
  const QList<Kind> kinds = {
      {"user", [&](qint32 id, const QString& t) { db.UserSetTransferID(id, t); },
       [&](const QString& t) { return db.UserIDFromTransferID(t); }, 2},
      {"food", [&](qint32 id, const QString& t) { db.FoodSetTransferID(id, t); },
       [&](const QString& t) { return db.FoodIDFromTransferID(t); }, 10},
      {"exercise", [&](qint32 id, const QString& t) { db.ExerciseSetTransferID(id, t); },
       [&](const QString& t) { return db.ExerciseIDFromTransferID(t); }, 5},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    for (const QString& transferId : {QStringLiteral("A1B2-c3"), QStringLiteral("O'Brien's 'n' Zoë")}) {
      kind.set(kind.id, transferId);
      EXPECT_EQ(kind.find(transferId), kind.id);
    }
    EXPECT_EQ(kind.find("o'brien's 'n' zoë"), 0);  // letter case counts
    EXPECT_EQ(kind.find("O'Brien"), 0);
    EXPECT_EQ(kind.find("unknown"), 0);
    // The empty identifier finds rows holding empty text, never NULL.
    EXPECT_EQ(kind.find(""), 0);
    kind.set(kind.id, "");
    EXPECT_EQ(kind.find(""), kind.id);
    kind.set(-999, "orphan");  // no such row: nothing changes, nothing is raised
    EXPECT_EQ(kind.find("orphan"), 0);
  }
  // The fixture's own identifiers with apostrophes.
  EXPECT_EQ(db.FoodIDFromTransferID("food'1"), -1);
  EXPECT_EQ(db.ExerciseIDFromTransferID("ex'2"), -2);
}

TEST_F(TransferQueries, SuppliedRowsExist) {
  EXPECT_TRUE(Db().FoodMasterExists(10));
  EXPECT_TRUE(Db().FoodMasterExists(-1));
  EXPECT_FALSE(Db().FoodMasterExists(11));
  EXPECT_TRUE(Db().ExerciseMasterExists(5));
  EXPECT_FALSE(Db().ExerciseMasterExists(6));
}

TEST_F(TransferQueries, ExportSelectionsOfOneClient) {
  EXPECT_EQ(Ids(Db().UserGetForExport(2), "UserID"), QList<qint64>{2});
  EXPECT_EQ(Db().UserGetForExport(2)->Field("LastName").StringValue(), QStringLiteral("Ångström"));
  EXPECT_EQ(Ids(Db().BodyProfilesGetForExport(1), "UserID"), QList<qint64>{1});
  EXPECT_EQ(Ids(Db().UserExerciseLogGetForExport(1), "UserID"), QList<qint64>{1});
  EXPECT_TRUE(Db().UserGetForExport(99)->Eof());
  EXPECT_TRUE(Db().BodyProfilesGetForExport(3)->Eof());
}

TEST_F(TransferQueries, ExportSelectionsOfAListOfClients) {
  // Client 1 has a second, identical suggestion and a second workout with the same exercise.
  Exec(R"sql(INSERT INTO MealSuggestion (UserID, MealDate, MealCode, Suggestion)
               SELECT UserID, MealDate, MealCode, Suggestion FROM MealSuggestion WHERE UserID = 1;
             INSERT INTO UserExercise (UserID, ExerciseID, ExerciseDate, Sets) VALUES (1, 5, '2024-03-02 00:00:00', 1);
             INSERT INTO UserExercise (UserID, ExerciseID, ExerciseDate, Sets) VALUES (2, -2, '2024-03-02 00:00:00', 1))sql");
  using Select = RecordSetRef (clsDatabase::*)(const QList<qint32>&);
  struct Case {
    const char* name;
    Select select;
    const char* column;
    QList<qint32> ids;
    QList<qint64> found;
  };
  const QList<Case> cases = {
      {"users", &clsDatabase::UsersGetForExport, "UserID", {1, 2}, {1, 2}},
      {"users none", &clsDatabase::UsersGetForExport, "UserID", {}, {}},
      {"meal items", &clsDatabase::MealItemsGetForExport, "UserID", {2}, {2}},
      {"meal items none", &clsDatabase::MealItemsGetForExport, "UserID", {}, {}},
      {"workouts", &clsDatabase::UserExercisesGetForExport, "UserID", {1, 3}, {1, 1}},
      {"workouts none", &clsDatabase::UserExercisesGetForExport, "UserID", {}, {}},
      {"suggestions once each", &clsDatabase::MealSuggestionGet, "UserID", {1, 2}, {1, 2}},
      {"suggestions none", &clsDatabase::MealSuggestionGet, "UserID", {}, {}},
      {"exercises once each", &clsDatabase::ExercisesGetForExport, "ExerciseID", {1, 2}, {-2, 5}},
      {"exercises of one", &clsDatabase::ExercisesGetForExport, "ExerciseID", {1}, {5}},
      {"exercises without workouts", &clsDatabase::ExercisesGetForExport, "ExerciseID", {3}, {}},
      {"exercises none", &clsDatabase::ExercisesGetForExport, "ExerciseID", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Sorted(Ids((Db().*c.select)(c.ids), c.column)), c.found) << c.name;
}

TEST_F(TransferQueries, ImportStatementTexts) {
  EXPECT_EQ(Db().ImportFoodMeasure_RawSql(0, 3, 120),
            QStringLiteral("DELETE FROM FoodMeasure WHERE FoodID = 0; "
                           "INSERT OR IGNORE INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES(0, 3, 120); "));
  EXPECT_EQ(Db().ImportFoodMeasure_RawSql(-1, 2, 30),
            QStringLiteral("DELETE FROM FoodMeasure WHERE FoodID = -1; "
                           "INSERT OR IGNORE INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES(-1, 2, 30); "));
  EXPECT_EQ(Db().ImportFoodMeasure_RawSql(12, 3, 120),
            QStringLiteral("INSERT OR IGNORE INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES(12, 3, 120); "));
  EXPECT_EQ(Db().ImportMeasure_RawSql(4, "8 fl o'z"),
            QStringLiteral("INSERT OR IGNORE INTO Measure (MeasureID, Description) VALUES(4, '8 fl o''z'); "));
}

TEST_F(TransferQueries, ImportTextsRunAsOneBatch) {
  const QString batch = Db().ImportMeasure_RawSql(1, "bowl") + Db().ImportMeasure_RawSql(2, "piece d'or") +
                        Db().ImportFoodMeasure_RawSql(-1, 2, 45) + Db().ImportFoodMeasure_RawSql(10, 1, 240);
  Db().SqlTransactionOpen();
  mDb.Connection().SQLExecute(batch);
  Db().VerifySqlExecute(false, true);
  Db().SqlTransactionClose();
  EXPECT_EQ(mDb.CommittedValue("select Description from Measure where MeasureID = 1"), QStringLiteral("cup"));
  EXPECT_EQ(mDb.CommittedValue("select Description from Measure where MeasureID = 2"), QStringLiteral("piece d'or"));
  // The user's food lost its old measure; the supplied food gained one.
  EXPECT_EQ(
      mDb.CommittedValue("select group_concat(MeasureID || ':' || GramWeight) from FoodMeasure where FoodID = -1"),
      QStringLiteral("2:45.0"));
  EXPECT_EQ(mDb.CommittedValue("select GramWeight from FoodMeasure where FoodID = 10").toDouble(), 240);
}

}  // namespace
