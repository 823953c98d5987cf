#include "FoodFixture.h"

#include <algorithm>

namespace {

class FoodTransferQueries : public FoodFixture {
protected:
  static QStringList Sorted(const RecordSetRef& rows, const QStringList& columns) {
    QStringList lines;
    for (; !rows->Eof(); rows->MoveNext()) {
      QStringList values;
      for (const QString& column : columns) values << rows->Field(column).StringValue();
      lines << values.join(u':');
    }
    lines.sort();
    return lines;
  }
};

TEST_F(FoodTransferQueries, TheFoodsOfTheClientsMealsWithTheirMeasures) {
  // Food 104 has a measure row whose measure is not in Measure.
  Exec("INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES (104, 77, 240)");
  struct Case {
    const char* name;
    QList<qint32> clients;
    QStringList foods;
    QStringList foodMeasures;
    QStringList measures;
  };
  const Case cases[] = {
      {"no clients", {}, {}, {}, {}},
      {"both clients, who share food 100",
       {1, 2},
       {"-7:O'Brien potatoes", "100:Baked potato", "103:Orange", "104:Blood orange juice"},
       {"-7:3:150.0", "-7:9:1.0", "100:3:173.0", "100:9:1.0", "104:77:240.0"},
       {"3:serving(s)", "9:gram(s)"}},
      {"Bob, twice", {2, 2}, {"100:Baked potato"}, {"100:3:173.0", "100:9:1.0"}, {"3:serving(s)", "9:gram(s)"}},
      {"a client without meals", {3}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Sorted(Db().FoodsGetForExport(c.clients), {"FoodID", "Name"}), c.foods);
    EXPECT_EQ(Sorted(Db().FoodMeasuresGetForExport(c.clients), {"FoodID", "MeasureID", "GramWeight"}), c.foodMeasures);
    EXPECT_EQ(Sorted(Db().MeasuresGetForExport(c.clients), {"MeasureID", "Description"}), c.measures);
  }
  // Every column of the food comes along.
  const RecordSetRef food = Db().FoodsGetForExport({2});
  EXPECT_EQ(food->FieldCount(), 44);
  EXPECT_EQ(food->Field("MaxIntakeMale").IntegerValue(), 3);
}

TEST_F(FoodTransferQueries, AnImportedFoodMeasureReplacesThePairOfASuppliedFoodAndEveryMeasureOfAUserFood) {
  Exec("INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES (-7, 9999, 240)");
  Db().ImportFoodMeasure(100, 3, 180);
  EXPECT_EQ(MeasureRows(100), (QStringList{"3:180", "9:1"}));
  Db().ImportFoodMeasure(100, 9999, 240);
  EXPECT_EQ(MeasureRows(100), (QStringList{"3:180", "9:1", "9999:240"}));

  Db().ImportFoodMeasure(-7, 10000, 300);
  EXPECT_EQ(MeasureRows(-7), QStringList{"10000:300"});
  Db().ImportFoodMeasure(-7, 3, 120);  // one after the other: the last one stays
  EXPECT_EQ(MeasureRows(-7), QStringList{"3:120"});
  EXPECT_EQ(Db().SqlTransactionCount, 0);

  // The text for the importer's batch keeps a supplied food's stored pair.
  Exec(Db().ImportFoodMeasure_RawSql(100, 3, 999));
  EXPECT_EQ(MeasureRows(100), (QStringList{"3:180", "9:1", "9999:240"}));
}

TEST_F(FoodTransferQueries, AnImportedMeasureReplacesTheDescription) {
  Db().ImportMeasure(3, QStringLiteral("Sam's cup"));
  Db().ImportMeasure(12, QStringLiteral("slice"));
  EXPECT_EQ(Committed("select Description from Measure where MeasureID in (3, 12) order by MeasureID"),
            (QVariantList{"Sam's cup", "slice"}));
  Exec(Db().ImportMeasure_RawSql(3, QStringLiteral("kept")));
  EXPECT_EQ(Committed("select Description from Measure where MeasureID = 3"), QVariantList{"Sam's cup"});
}

TEST_F(FoodTransferQueries, AFailedImportWriteRollsBackAndRaises) {
  Exec("CREATE TRIGGER refuse BEFORE INSERT ON FoodMeasure BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const RuntimeException error = Raised([&] { Db().ImportFoodMeasure(-7, 10000, 300); });
  EXPECT_EQ(error.Message, QStringLiteral("refused"));
  EXPECT_EQ(MeasureRows(-7), (QStringList{"3:150", "9:1"}));  // the delete went back too
  EXPECT_EQ(Db().SqlTransactionCount, 0);
  EXPECT_FALSE(mDb.Connection().InTransaction());
}

}  // namespace
