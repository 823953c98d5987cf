// The food checks first ask whether any food needs their repair (through a
// partial index that holds just those foods, or by the foods' keys) and do
// nothing more when none does. What they leave behind must be what their
// statements over the whole table left, row for row, with the same messages.
#include "ReferenceFixture.h"

#include "data/BuiltInSchema.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using BuiltInSchema::FoodRepair;

// The indexes the checks ask; a file without them has the checks run their
// statements over every food, as before they asked.
const char kWithoutRepairIndexes[] =
    "DROP INDEX Food_NegativeNutrient_idx; DROP INDEX Food_LongName_idx; DROP INDEX Food_Typo_idx; "
    "DROP INDEX Food_Category68_idx;";

// The statements of the measure checks over every food.
const char kMissingMeasures[] =
    "INSERT OR IGNORE INTO FoodMeasure (FoodID, MeasureID, GramWeight) SELECT FoodID, 3, 100.0 FROM Food WHERE "
    "FoodID NOT IN (SELECT FoodID FROM FoodMeasure);";
const char kGramMeasures[] =
    "insert into FoodMeasure (FoodID, MeasureID, GramWeight) select FoodID, 9, 1.0 from Food where FoodID > 0 and "
    "FoodID not in (Select FoodID from FoodMeasure where MeasureID = 9);";

// As a file written before it recorded the foods written to, or one whose
// food tables were rebuilt since.
const char kWithoutFoodRecord[] =
    "DROP TRIGGER Food_Inserted; DROP TRIGGER Food_Renumbered; DROP TRIGGER FoodMeasure_Deleted; "
    "DROP TRIGGER FoodMeasure_Changed; DROP TABLE FoodMeasureCheck;";

// The columns of the negative values repaired, Calories and the later ones
// not among them.
const char* const kRepairedNutrients[] = {
    "Fat", "Sodium",  "Carbohydrates", "SaturatedFat", "Cholesterol", "Protein",  "Fiber", "Sugars", "Pot",  "A",
    "Thi", "Rib",     "Nia",           "B6",           "B12",         "Fol",      "C",     "Calc",   "Iron", "Mag",
    "Zn",  "MonoFat", "PolyFat",       "Folate",       "Phosphorus",  "TransFat", "E",     "D"};

// Names each of the patterns of the food name repair matches, in their
// order; the last two match in another letter case, which the repair does
// not replace.
const struct {
  const char* name;
  bool replaced;
} kLongNames[] = {
    {"Beverages, coffee, brewed", true},
    {"Cereals ready-to-eat, oat rings", true},
    {"USDA Commodity beef, canned", true},
    {"USDA Commodity, pork, canned", true},
    {"USDA Commodity Food chicken, canned", true},
    {"Cheese - USDA Commodity cheddar", true},
    {"Rice, white, USDA Commodity", true},
    {"Flour, white (Includes foods for USDA's Food Distribution Program)", true},
    {"beverages, tea, lower case", false},
    {"Salmon - usda commodity salted", false},
};

// Sound supplied and user foods, each with its gram and 100 g measures, in
// a restaurant category of the right number; the recipe summary foods hold
// their totals once the check has run.
const char kSoundFoods[] = R"sql(
  INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) VALUES (69, 42, 0, 'Restaurant Foods'),
    (1, 1, 0, 'Dairy');
  INSERT INTO Food (FoodID, CategoryID, Name, Calories, Fat, Protein, Sodium, ServingSize, Master) VALUES
    (1, 1, 'Cheese, cheddar', 400, 33, 25, 620, 100, 1),
    (2, 69, 'Burger, double', 250, 14, 13, 0, 100, 1),
    (3, 1, 'Milk, whole', 61, 3.3, 3.2, NULL, 100, 1),
    (-1, 1, 'My yoghurt', 90, 0, 9, 40, 150, 0),
    (-20, 66, 'Cheese toast', 0, 0, 0, 0, 1, 0),
    (-21, 66, 'Milk shake', 0, 0, 0, 0, 1, 0);
  INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) SELECT FoodID, 9, 1.0 FROM Food WHERE FoodID > 0;
  INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) SELECT FoodID, 3, 100.0 FROM Food;
  INSERT INTO RecipeFoods (RecipeID, SummaryFoodID, RecipeName, RecipeServings) VALUES (1, -20, 'Cheese toast', 2),
    (2, -21, 'Milk shake', 0), (3, -99, 'Summary lost', 1);
  INSERT INTO RecipeItem (RecipeID, FoodID, GramWeight, Measure, NumberOfServings) VALUES (1, 1, 1, 'gram', 30),
    (1, -1, 150, 'serving', 1), (2, 3, 100, '100 g', 2.5), (3, 1, 1, 'gram', 10);
)sql";

struct FoodFault {
  std::string name;
  QString rows;
  // Whether some check changes the file.
  bool repaired = true;
};

std::vector<FoodFault> FoodFaults() {
  std::vector<FoodFault> cases;
  QString negatives = QStringLiteral("UPDATE Food SET Fat = -1 WHERE FoodID = -1;");
  for (const char* column : kRepairedNutrients)
    negatives += QStringLiteral("UPDATE Food SET \"%1\" = -0.5 WHERE FoodID = 2;").arg(QLatin1String(column));
  cases.push_back({"a negative value in every repaired column", negatives});
  // The names three at a time, on the supplied foods.
  for (size_t first = 0; first < std::size(kLongNames); first += 3) {
    FoodFault names{"names from " + std::string(kLongNames[first].name), QString(), false};
    for (size_t k = first; k < std::min(first + 3, std::size(kLongNames)); ++k) {
      names.rows += QStringLiteral("UPDATE Food SET Name = '%1' WHERE FoodID = %2;")
                        .arg(QString::fromUtf8(kLongNames[k].name).replace(u'\'', QStringLiteral("''")))
                        .arg(k - first + 1);
      names.repaired = names.repaired || kLongNames[k].replaced;
    }
    cases.push_back(names);
  }
  cases.push_back({"values no check repairs", QStringLiteral(R"sql(
    UPDATE Food SET Calories = -1, K = -2, Fat = 'unknown', Name = 'Peanut butte, jif reduced fat' WHERE FoodID = 2;
    INSERT INTO Food (FoodID, CategoryID, Name, Fat, ServingSize, Master) VALUES (-3, 1, 'Beverages, my own', 0, 1, 0);
    INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES (-3, 3, 100.0);
    UPDATE Food SET CategoryID = 68 WHERE FoodID = 3;
    INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) VALUES (68, 41, 0, 'Baby Foods');
  )sql"),
                   false});
  cases.push_back(
      {"the typo", QStringLiteral("UPDATE Food SET Name = 'Peanut Butte, Jif Reduced Fat' WHERE FoodID = 2;")});
  cases.push_back(
      {"foods of category 68, which is gone", QStringLiteral("UPDATE Food SET CategoryID = 68 WHERE FoodID > 1;")});
  cases.push_back({"foods without their measures", QStringLiteral(R"sql(
    DELETE FROM FoodMeasure WHERE FoodID = 1 AND MeasureID = 9;
    DELETE FROM FoodMeasure WHERE FoodID IN (2, -1);
    INSERT INTO Food (FoodID, CategoryID, Name, ServingSize, Master) VALUES (4, 1, 'Cream', 100, 1), (-2, 1, 'Mine', 1, 0);
  )sql")});
  // As the statements over every food find it, the measure of no food
  // leaves the foods without theirs.
  cases.push_back({"a measure of no food", QStringLiteral(R"sql(
    DELETE FROM FoodMeasure WHERE FoodID = 2;
    INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES (NULL, 9, 1.0), (NULL, 3, 100.0);
  )sql"),
                   false});
  cases.push_back({"summaries to total again", QStringLiteral(R"sql(
    UPDATE RecipeItem SET NumberOfServings = 40 WHERE RecipeID = 1 AND FoodID = 1;
    UPDATE Food SET Protein = 3.4 WHERE FoodID = 3;
  )sql")});
  return cases;
}

class FoodChecksByIndex : public ReferenceFixture {
protected:
  void Load(const QString& rows) {
    RunSql(mDb.Connection(),
           "DELETE FROM Food; DELETE FROM FoodMeasure; DELETE FROM FoodCategory; DELETE FROM RecipeFoods; "
           "DELETE FROM RecipeItem;");
    RunSql(mDb.Connection(), kSoundFoods);
    // The summaries as the check leaves them, before the fault.
    Run([](clsDatabaseCheck& check) { check.Check_VerifyRecipeSummaries(); }, mDb.Path());
    if (!rows.isEmpty()) RunSql(mDb.Connection(), rows);
  }
  // Runs the check and expects the file as the reference leaves a copy of
  // it taken before; whether the check changed the file.
  bool ExpectAsReference(const std::function<void(clsDatabaseCheck&)>& run,
                         const std::function<void(SQLiteDatabase&)>& reference) {
    const std::unique_ptr<SQLiteDatabase> copy = Copy();
    const QStringList before = Dump(*copy);
    reference(*copy);
    EXPECT_EQ(Run(run, mDb.Path()), QStringList());
    const QStringList after = Dump(mDb.Connection());
    EXPECT_EQ(after, Dump(*copy));
    return after != before;
  }
  // The messages of one check run on a file.
  static QStringList Run(const std::function<void(clsDatabaseCheck&)>& run, const QString& path) {
    clsDatabaseCheck check;
    check.Connect(FolderItem(path));
    run(check);
    return Messages(check);
  }
};

// Every summary food out of date, so that the check writes every one, as
// it did before it compared them.
const char kSummariesOutOfDate[] =
    "UPDATE Food SET Calories = 'not totalled' WHERE FoodID IN (SELECT SummaryFoodID FROM RecipeFoods)";

const char kLostSummary[] =
    "Verify Recipe Summaries: The recipe \"Summary lost\" could not be totalled: its summary food could not be "
    "written.";

}  // namespace

TEST_F(FoodChecksByIndex, LeaveTheDatabaseAsTheirStatementsOverEveryFoodDid) {
  // Each check with what it runs on the copy: the same check where it finds
  // no index and so runs its statements over every food, those statements,
  // or the same check with every summary food out of date, as the check
  // wrote every one before.
  const struct {
    const char* name;
    std::function<void(clsDatabaseCheck&)> run;
    const char* reference;
    bool checkOnReference;
  } checks[] = {
      {"negative nutrients", [](clsDatabaseCheck& check) { check.Check_FixNegativeValueNutrients(); },
       kWithoutRepairIndexes, true},
      {"food names", [](clsDatabaseCheck& check) { check.Check_FixFoodNames(); }, kWithoutRepairIndexes, true},
      {"typos", [](clsDatabaseCheck& check) { check.Check_FixTypos(); }, kWithoutRepairIndexes, true},
      {"restaurant category", [](clsDatabaseCheck& check) { check.Check_RestaurantFoodCategoryId(); },
       kWithoutRepairIndexes, true},
      {"missing measures", [](clsDatabaseCheck& check) { check.Check_FixMissingFoodMeasures(); }, kMissingMeasures,
       false},
      {"gram measures", [](clsDatabaseCheck& check) { check.Check_AddGramsUsdaFoods(); }, kGramMeasures, false},
      {"recipe summaries", [](clsDatabaseCheck& check) { check.Check_VerifyRecipeSummaries(); }, kSummariesOutOfDate,
       true},
  };
  for (const FoodFault& fault : FoodFaults()) {
    bool changed = false;
    for (const auto& each : checks) {
      SCOPED_TRACE(fault.name + ", " + each.name);
      Load(fault.rows);
      const std::unique_ptr<SQLiteDatabase> reference = Copy();
      const QStringList before = Dump(*reference);
      RunSql(*reference, each.reference);
      QStringList expectedMessages;
      if (each.checkOnReference) expectedMessages = Run(each.run, ReferencePath());

      EXPECT_EQ(Run(each.run, mDb.Path()), expectedMessages);
      const QStringList after = Dump(mDb.Connection());
      EXPECT_EQ(after, Dump(*reference));
      changed = changed || after != before;
    }
    EXPECT_EQ(changed, fault.repaired) << fault.name;
  }
}

TEST_F(FoodChecksByIndex, AskTheirIndexesWhichHoldEveryFoodTheRepairWouldChange) {
  Load(QString());
  const auto answer = [&](FoodRepair repair) { return Value(BuiltInSchema::FoodRepairQuery(repair)).toInt(); };
  for (const FoodRepair repair :
       {FoodRepair::NegativeNutrients, FoodRepair::LongNames, FoodRepair::Typo, FoodRepair::Category68}) {
    SCOPED_TRACE(int(repair));
    EXPECT_EQ(answer(repair), 0);
  }
  // One food to repair at a time, supplied or the user's own.
  for (const char* column : kRepairedNutrients) {
    SCOPED_TRACE(column);
    for (const int food : {2, -1}) {
      RunSql(mDb.Connection(),
             QStringLiteral("UPDATE Food SET \"%1\" = -0.5 WHERE FoodID = %2;").arg(QLatin1String(column)).arg(food));
      EXPECT_EQ(answer(FoodRepair::NegativeNutrients), 1);
      RunSql(mDb.Connection(), QStringLiteral("UPDATE Food SET \"%1\" = 0.5;").arg(QLatin1String(column)));
    }
  }
  for (const auto& [name, replaced] : kLongNames) {
    SCOPED_TRACE(name);
    const QString quoted = QString::fromUtf8(name).replace(u'\'', QStringLiteral("''"));
    // A user food keeps its name.
    RunSql(mDb.Connection(), QStringLiteral("UPDATE Food SET Name = '%1' WHERE FoodID = -1;").arg(quoted));
    EXPECT_EQ(answer(FoodRepair::LongNames), 0);
    RunSql(mDb.Connection(), QStringLiteral("UPDATE Food SET Name = '%1' WHERE FoodID = 3;").arg(quoted));
    EXPECT_EQ(answer(FoodRepair::LongNames), 1);
    RunSql(mDb.Connection(), "UPDATE Food SET Name = 'Milk, whole' WHERE FoodID = 3;");
  }
  RunSql(mDb.Connection(), "UPDATE Food SET Name = 'Peanut Butte, Jif Reduced Fat' WHERE FoodID = -1;");
  EXPECT_EQ(answer(FoodRepair::Typo), 1);
  RunSql(mDb.Connection(), "UPDATE Food SET CategoryID = 68 WHERE FoodID = -1;");
  EXPECT_EQ(answer(FoodRepair::Category68), 1);

  // In a sound file the checks change nothing.
  Load(QString());
  const QStringList before = Dump(mDb.Connection());
  EXPECT_EQ(Run(
                [](clsDatabaseCheck& check) {
                  check.Check_RestaurantFoodCategoryId();
                  check.Check_FixNegativeValueNutrients();
                  check.Check_FixTypos();
                  check.Check_FixFoodNames();
                  check.Check_AddGramsUsdaFoods();
                  check.Check_FixMissingFoodMeasures();
                  check.Check_VerifyRecipeSummaries();
                },
                mDb.Path()),
            QStringList({QString::fromLatin1(kLostSummary)}));
  EXPECT_EQ(Dump(mDb.Connection()), before);

  // An older file gets the indexes from the start-up schema check.
  RunSql(mDb.Connection(), kWithoutRepairIndexes);
  BuiltInSchema::CreateLookupIndexes(mDb.Connection());
  EXPECT_EQ(answer(FoodRepair::LongNames), 0);
}

namespace {

// Writes by plain SQL after a complete check, and whether its record notes
// them as something to look at.
struct LaterWrite {
  const char* name;
  const char* writes;
  bool noted;
};

// Both measure checks, as the check lists run them.
void RunMeasureChecks(clsDatabaseCheck& check) {
  check.Check_AddGramsUsdaFoods();
  check.Check_FixMissingFoodMeasures();
}

}  // namespace

TEST_F(FoodChecksByIndex, LookAtTheMeasuresOnlyOnceFoodsOrMeasuresWereWritten) {
  const LaterWrite kLaterWrites[] = {
      {"foods inserted", "INSERT INTO Food (FoodID, Name, Master) VALUES (7, 'Kefir', 1), (-7, 'Mine', 0);", true},
      {"a food renumbered", "UPDATE Food SET FoodID = 8 WHERE FoodID = 2;", true},
      {"a measure taken away", "DELETE FROM FoodMeasure WHERE FoodID = 1 AND MeasureID = 9;", true},
      {"a measure made another", "UPDATE FoodMeasure SET MeasureID = 40 WHERE FoodID = 3 AND MeasureID = 9;", true},
      {"a measure moved to no food", "UPDATE FoodMeasure SET FoodID = 5 WHERE FoodID = -1;", true},
      {"nutrients, names and weights", R"sql(
        UPDATE Food SET Fat = 2, Name = Name || ' (new)';
        UPDATE FoodMeasure SET GramWeight = 2 WHERE MeasureID = 3;
        INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES (1, 40, 28.35);
      )sql",
       false},
  };
  const QString records = QStringLiteral("select count(*) from FoodMeasureCheck");
  for (const auto& later : kLaterWrites) {
    SCOPED_TRACE(later.name);
    Load(QString());
    ASSERT_TRUE(BuiltInSchema::HasFoodMeasureRecord(mDb.Connection()));
    EXPECT_EQ(Run(RunMeasureChecks, mDb.Path()), QStringList());
    // A complete check leaves nothing to look at.
    ASSERT_EQ(Value(records).toInt(), 0);
    RunSql(mDb.Connection(), later.writes);
    EXPECT_EQ(Value(records).toInt(), later.noted ? 2 : 0);

    EXPECT_EQ(ExpectAsReference(RunMeasureChecks,
                                [](SQLiteDatabase& copy) {
                                  RunSql(copy,
                                         QString::fromLatin1(kGramMeasures) + QString::fromLatin1(kMissingMeasures));
                                }),
              later.noted);
    EXPECT_EQ(Value(records).toInt(), 0);
  }

  // A file without the record has the checks look at every food, and gets
  // the record from the start-up schema check with both kinds to look at.
  Load("DELETE FROM FoodMeasure WHERE FoodID = 2;");
  RunSql(mDb.Connection(), kWithoutFoodRecord);
  const std::unique_ptr<SQLiteDatabase> reference = Copy();
  RunSql(*reference, QString::fromLatin1(kGramMeasures) + QString::fromLatin1(kMissingMeasures));
  EXPECT_EQ(Run(RunMeasureChecks, mDb.Path()), QStringList());
  EXPECT_EQ(Dump(mDb.Connection()), Dump(*reference));
  BuiltInSchema::CreateLookupIndexes(mDb.Connection());
  EXPECT_TRUE(BuiltInSchema::HasFoodMeasureRecord(mDb.Connection()));
  EXPECT_EQ(Value(records).toInt(), 2);
}

TEST_F(FoodChecksByIndex, TotalTheRecipesOnlyOnceWhatATotalReadsWasWritten) {
  const auto verify = [](clsDatabaseCheck& check) { check.Check_VerifyRecipeSummaries(); };
  const QString records = QStringLiteral("select count(*) from RecipeSummaryCheck");
  // Without the recipe whose summary food is lost, which is named at every
  // start, with one recipe using another's summary food, and an ingredient
  // whose food is not there (yet).
  const char kSound[] = R"sql(
    DELETE FROM RecipeFoods WHERE RecipeID = 3;
    INSERT INTO RecipeItem (RecipeID, FoodID, GramWeight, Measure, NumberOfServings) VALUES (2, -20, 1, 'serving', 1),
      (1, 88, 1, 'gram', 20);
  )sql";
  const LaterWrite kLaterWrites[] = {
      {"an ingredient's servings", "UPDATE RecipeItem SET NumberOfServings = 3 WHERE RecipeID = 1 AND FoodID = 1;",
       true},
      {"an ingredient added",
       "INSERT INTO RecipeItem (RecipeID, FoodID, GramWeight, NumberOfServings) "
       "VALUES (1, 3, 100, 1);",
       true},
      {"an ingredient taken away", "DELETE FROM RecipeItem WHERE RecipeID = 1 AND FoodID = -1;", true},
      {"the recipe's servings", "UPDATE RecipeFoods SET RecipeServings = 5 WHERE RecipeID = 1;", true},
      {"a nutrient of an ingredient", "UPDATE Food SET Sodium = 700 WHERE FoodID = 1;", true},
      {"the serving size of a user food", "UPDATE Food SET ServingSize = 100 WHERE FoodID = -1;", true},
      {"the weight of an ingredient's serving",
       "DELETE FROM FoodMeasure WHERE FoodID = -1 AND MeasureID = 44; INSERT INTO FoodMeasure (FoodID, MeasureID, "
       "GramWeight) VALUES (-1, 44, 30);",
       true},
      {"a summary food's own values", "UPDATE Food SET Calories = 1 WHERE FoodID = -21;", true},
      {"an ingredient food gone", "DELETE FROM Food WHERE FoodID = 3;", true},
      {"a new recipe", R"sql(
        INSERT INTO Food (FoodID, CategoryID, Name, ServingSize, Master) VALUES (-30, 66, 'Yoghurt bowl', 1, 0);
        INSERT INTO RecipeFoods (RecipeID, SummaryFoodID, RecipeName, RecipeServings) VALUES (4, -30, 'Bowl', 1);
        INSERT INTO RecipeItem (RecipeID, FoodID, GramWeight, NumberOfServings) VALUES (4, 2, 1, 50);
      )sql",
       true},
      {"trans fat and vitamin K, summed as every nutrient is", "UPDATE Food SET TransFat = 1, K = 2 WHERE FoodID = 1;",
       true},
      {"the food an ingredient named, added",
       "INSERT INTO Food (FoodID, CategoryID, Name, Calories, ServingSize, "
       "Master) VALUES (88, 1, 'Oats', 380, 100, 1);",
       true},
      {"a food renumbered to an ingredient's", "UPDATE Food SET FoodID = 88 WHERE FoodID = 2;", true},
      // As an import brings them.
      {"a food no recipe uses, added, changed and taken away", R"sql(
        INSERT INTO Food (FoodID, CategoryID, Name, Calories, ServingSize, Master) VALUES (-77, 1, 'Imported', 5, 1, 0);
        INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES (-77, 44, 30);
        UPDATE Food SET Calories = 9, Sodium = 3 WHERE FoodID = -77;
        UPDATE FoodMeasure SET GramWeight = 40 WHERE FoodID = -77;
        DELETE FROM FoodMeasure WHERE FoodID = -77;
        DELETE FROM Food WHERE FoodID = -77;
      )sql",
       false},
      {"names and measures, which no total reads", R"sql(
        UPDATE Food SET Name = Name || ' (new)';
        UPDATE FoodMeasure SET GramWeight = 2 WHERE MeasureID = 3;
      )sql",
       false},
  };
  for (const auto& later : kLaterWrites) {
    SCOPED_TRACE(later.name);
    Load(kSound);
    ASSERT_TRUE(BuiltInSchema::HasRecipeSummaryRecord(mDb.Connection()));
    // The nested recipe takes a second start to be found as it was.
    EXPECT_EQ(Run(verify, mDb.Path()), QStringList());
    EXPECT_EQ(Run(verify, mDb.Path()), QStringList());
    ASSERT_EQ(Value(records).toInt(), 0);
    RunSql(mDb.Connection(), later.writes);
    EXPECT_EQ(Value(records).toInt(), later.noted ? 1 : 0);

    const bool changed = ExpectAsReference(verify, [&](SQLiteDatabase& copy) {
      RunSql(copy, kSummariesOutOfDate);
      EXPECT_EQ(Run(verify, ReferencePath()), QStringList());
    });
    if (!later.noted) {
      EXPECT_FALSE(changed);
    }
  }

  // A recipe that cannot be totalled is named at every start.
  Load(QString());
  for (int start = 0; start < 3; ++start)
    EXPECT_EQ(Run(verify, mDb.Path()), QStringList({QString::fromLatin1(kLostSummary)}));
  EXPECT_EQ(Value(records).toInt(), 1);
}

// The supplied foods stored with user identifiers get their flag back where
// identifier and name (in any letter case, as LIKE compares) both match,
// and no other food does.
TEST_F(FoodChecksByIndex, MasterFoodsAreMarkedWhereIdentifierAndNameMatch) {
  Load(QStringLiteral(R"sql(
    INSERT INTO Food (FoodID, CategoryID, Name, ServingSize, Master) VALUES
      (-1023, 1, 'Main 80 - Crab Croquettes', 1, 0), (-1022, 1, 'MAIN 79 - chicken scallion rice bowl', 1, 0),
      (-1021, 1, 'Main 78 - Asian Chicken', 1, 0), (-1020, 1, 'Main 76 - Spinach Stuffed Chicken Breasts', 1, 0),
      (-1019, 1, 'Main 76 - Spinach Stuffed Chicken Breasts', 1, 1), (-2000, 1, 'Main 80 - Crab Croquettes', 1, 0);
  )sql"));
  EXPECT_EQ(Run([](clsDatabaseCheck& check) { check.Check_MasterFoodsMarkedAsNormal(); }, mDb.Path()), QStringList());
  EXPECT_EQ(Column("SELECT FoodID || ':' || Master FROM Food WHERE FoodID <= -1019 ORDER BY FoodID"),
            QVariantList({"-2000:0", "-1023:1", "-1022:1", "-1021:0", "-1020:0", "-1019:1"}));
  EXPECT_EQ(Value("SELECT count(*) FROM Food WHERE FoodID > -1019 AND Master = 0").toInt(), 3)
      << "the foods of the sound file keep their flags";
}
