// The meal checks find their rows through indexes, or only on the meal days
// written to since they last ran; what they leave behind must be what the
// earlier whole-table statements left, row for row.
#include "ReferenceFixture.h"

#include "data/BuiltInSchema.h"

#include <functional>
#include <memory>

namespace {

// The statements the checks ran before they had indexes to go by.
const char kOrphanedNotesByTextKey[] =
    "DELETE FROM MealSuggestion WHERE date(MealDate) IS NOT NULL AND CAST(UserID AS text) || '_' || "
    "date(MealDate) || '_' || CAST(MealCode AS text) NOT IN (SELECT CAST(UserID AS text) || '_' || "
    "date(MealDate) || '_' || CAST(MealCode AS text) FROM MealItem WHERE date(MealDate) IS NOT NULL AND UserID "
    "IS NOT NULL AND MealCode IS NOT NULL);";
// Rebuilding from the distinct rows changes nothing where there are no
// copies, so it runs without the count that guarded it.
const char kCopiesByDistinctRows[] =
    "CREATE TEMP TABLE tMealItem AS SELECT DISTINCT * FROM MealItem; DELETE FROM MealItem; "
    "INSERT INTO MealItem SELECT * FROM tMealItem; DROP TABLE tMealItem;";

// As a file written before it recorded the meal days written to, or one
// whose meal tables were rebuilt since.
const char kWithoutDayRecord[] =
    "DROP TRIGGER MealItem_Inserted; DROP TRIGGER MealItem_Updated; DROP TRIGGER MealItem_Moved; "
    "DROP TRIGGER MealItem_Deleted; DROP TRIGGER MealSuggestion_Inserted; DROP TRIGGER MealSuggestion_Updated; "
    "DROP TABLE MealDayCheck;";

class MealChecksByIndex : public ReferenceFixture {
protected:
  // The rows in a file written before it recorded the meal days, as the
  // schema check leaves it: every day is to be looked at.
  void LoadAsOlderFile(const char* rows) {
    RunSql(mDb.Connection(), "DELETE FROM MealItem; DELETE FROM MealSuggestion;");
    if (BuiltInSchema::HasMealDayRecord(mDb.Connection())) RunSql(mDb.Connection(), kWithoutDayRecord);
    RunSql(mDb.Connection(), rows);
    BuiltInSchema::CreateLookupIndexes(mDb.Connection());
    ASSERT_TRUE(BuiltInSchema::HasMealDayRecord(mDb.Connection()));
  }
};

struct FaultCase {
  const char* name;
  const char* rows;
};

const FaultCase kCases[] = {
    {"notes and copies of a planned practice", R"sql(
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, MeasureID)
      VALUES (1, '2024-03-05 00:00:00', 1, 100, 1, 'gram', 1.5, 9),
             (1, '2024-03-05 00:00:00', 1, 100, 1, 'gram', 1.5, 9),
             (1, '2024-03-05 00:00:00', 1, 100, 1, 'gram', 1.5, 9),
             (1, '2024-03-05 00:00:00', 1, 100, 1, 'gram', 2, 9),
             (1, '2024-03-05', 1, 100, 1, 'gram', 1.5, 9),
             (2, '2024-03-05 12:00:00', 2, -5, 0, NULL, 1, NULL),
             (2, '2024-03-05 12:00:00', 2, -5, 0, NULL, 1, NULL),
             (2, 2460376.5, 3, 7, 28.35, 'oz', 1, 12),
             (3, 'some day', 1, 100, 1, 'gram', 1, 9);
      INSERT INTO MealSuggestion (UserID, MealDate, MealCode, Suggestion) VALUES
        (1, '2024-03-05', 1, 'same day, stored without a time'),
        (1, '2024-03-05 08:30:00', 1, 'same day, another time'),
        (1, '2024-03-05 00:00:00', 2, 'another meal'),
        (1, '2024-03-06 00:00:00', 1, 'no meal that day'),
        (2, '2024-03-05', 2, 'a user food meal'),
        (2, '2024-03-07', 3, 'a day stored as a day number'),
        (2, '2024-03-08', 3, 'the day after it'),
        (3, 'some day', 1, 'unreadable day'),
        (3, '2024-03-05', 1, 'its items have no readable day'),
        (NULL, '2024-03-05', 1, 'no client'),
        (1, '2024-03-05', NULL, 'no meal code'),
        (4, NULL, 1, 'no day');
    )sql"},
    {"notes without any planned meal", R"sql(
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, MeasureID)
      VALUES (3, 'some day', 1, 100, 1, 'gram', 1, 9), (3, 'some day', 1, 100, 1, 'gram', 1, 9);
      INSERT INTO MealSuggestion (UserID, MealDate, MealCode, Suggestion) VALUES
        (NULL, '2024-03-05', 1, 'no client'), (1, '2024-03-05', NULL, 'no meal code'),
        (1, '2024-03-05', 1, 'no meal');
    )sql"},
    {"an older table with a column of its own", R"sql(
      DROP TABLE MealItem;
      CREATE TABLE MealItem (UserID Integer NOT NULL, MealDate DateTime NOT NULL, MealCode Integer NOT NULL,
                             FoodID Integer NOT NULL, GramWeight Double NOT NULL, Measure Text,
                             NumberOfServings Double NOT NULL, MeasureID Integer, "Old ""Note""" Text);
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, MeasureID,
                            "Old ""Note""")
      VALUES (1, '2024-03-05 00:00:00', 1, 100, 1, 'gram', 1.5, 9, 'a'),
             (1, '2024-03-05 00:00:00', 1, 100, 1, 'gram', 1.5, 9, 'b'),
             (1, '2024-03-05 00:00:00', 1, 100, 1, 'gram', 1.5, 9, 'b'),
             (1, '2024-03-05 00:00:00', 1, 100, 1, 'gram', 1.5, 9, NULL);
      INSERT INTO MealSuggestion (UserID, MealDate, MealCode, Suggestion) VALUES (1, '2024-03-05', 1, 'kept'),
        (1, '2024-03-09', 1, 'gone');
    )sql"},
};

}  // namespace

TEST_F(MealChecksByIndex, LeaveTheDatabaseAsTheWholeTableStatementsDid) {
  const struct {
    const char* name;
    std::function<void(clsDatabaseCheck&)> run;
    const char* reference;
  } checks[] = {
      {"orphaned notes", [](clsDatabaseCheck& check) { check.Check_MealSuggestionDeleteOrphaned(); },
       kOrphanedNotesByTextKey},
      {"copied items", [](clsDatabaseCheck& check) { check.Check_DedupeMealItems(); }, kCopiesByDistinctRows},
  };
  for (const FaultCase& fault : kCases) {
    for (const auto& each : checks) {
      SCOPED_TRACE(std::string(fault.name) + ", " + each.name);
      LoadAsOlderFile(fault.rows);
      const std::unique_ptr<SQLiteDatabase> reference = Copy();
      const QStringList before = Dump(*reference);
      RunSql(*reference, each.reference);

      clsDatabaseCheck check;
      check.Connect(FolderItem(mDb.Path()));
      each.run(check);
      EXPECT_EQ(Messages(check), QStringList());
      const QStringList after = Dump(mDb.Connection());
      EXPECT_EQ(after, Dump(*reference));
      // Each case holds something for each check to do.
      EXPECT_NE(after, before);
    }
  }
}

namespace {

// Writes by plain SQL after a complete check, each on one of the fault
// cases as the check left it.
const struct {
  const char* name;
  int base;
  const char* writes;
} kLaterWrites[] = {
    {"copies inserted, and one made by changing an item", 0, R"sql(
      INSERT INTO MealItem SELECT * FROM MealItem WHERE UserID = 2;
      UPDATE MealItem SET NumberOfServings = 1.5 WHERE NumberOfServings = 2;
    )sql"},
    {"meals emptied and moved, notes written and moved", 0, R"sql(
      DELETE FROM MealItem WHERE UserID = 2 AND MealCode = 2;
      UPDATE MealItem SET MealDate = '2024-03-09' WHERE UserID = 2 AND MealCode = 3;
      INSERT INTO MealSuggestion (UserID, MealDate, MealCode, Suggestion) VALUES (1, '2024-04-01', 1, 'new, no meal'),
        (1, '2024-03-05 10:00:00', 1, 'new, its meal planned'), (NULL, '2024-04-01', 1, 'new, no client');
      UPDATE MealSuggestion SET MealDate = '2024-03-11' WHERE Suggestion = 'same day, another time';
    )sql"},
    {"no readable meal left", 0, "DELETE FROM MealItem WHERE date(MealDate) IS NOT NULL;"},
    {"a copy made in a column of the older table", 2, R"sql(
      UPDATE MealItem SET "Old ""Note""" = 'a' WHERE "Old ""Note""" IS NULL;
      DELETE FROM MealItem WHERE "Old ""Note""" = 'b';
    )sql"},
};

}  // namespace

TEST_F(MealChecksByIndex, FindWhatWasWrittenSinceTheyLastRan) {
  const auto runBoth = [&] {
    clsDatabaseCheck check;
    check.Connect(FolderItem(mDb.Path()));
    check.Check_DedupeMealItems();
    check.Check_MealSuggestionDeleteOrphaned();
    EXPECT_EQ(Messages(check), QStringList());
  };
  for (const auto& later : kLaterWrites) {
    SCOPED_TRACE(later.name);
    LoadAsOlderFile(kCases[later.base].rows);
    runBoth();
    // A complete check leaves nothing to look at.
    ASSERT_EQ(Value("select count(*) from MealDayCheck").toInt(), 0);
    RunSql(mDb.Connection(), later.writes);
    ASSERT_EQ(Value("select count(*) from MealDayCheck where Whole <> 0").toInt(), 0);

    const std::unique_ptr<SQLiteDatabase> reference = Copy();
    const QStringList before = Dump(*reference);
    RunSql(*reference, QString::fromLatin1(kCopiesByDistinctRows) + QString::fromLatin1(kOrphanedNotesByTextKey));

    runBoth();
    const QStringList after = Dump(mDb.Connection());
    EXPECT_EQ(after, Dump(*reference));
    EXPECT_NE(after, before);
    EXPECT_EQ(Value("select count(*) from MealDayCheck").toInt(), 0);
  }
}
