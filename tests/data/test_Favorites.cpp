#include "FoodFixture.h"

#include "data/clsFavorites.h"
#include "support/ScriptedPrompter.h"

namespace {

// Ann (1) keeps 100 for breakfast and dinner, -7 for breakfast, 103 for no
// meal and 555, a food that is gone, for lunch. Bob (2) keeps none.
class Favorites : public FoodFixture {
protected:
  void AddAnnsFavorites() {
    clsDatabase& db = Db();
    db.FavoriteAdd(1, 100, 173, "serving(s)", true, false, false, false, true, false);
    db.FavoriteAdd(1, -7, 150, "Granny's bowl", true, false, false, false, false, false);
    db.FavoriteAdd(1, 103, 12.5, "gram(s)", false, false, false, false, false, false);
    db.FavoriteAdd(1, 555, 1, "each", false, false, true, false, false, false);
  }

  // "FoodID:Name:MealCode" of each row of the quick list.
  static QStringList Lines(const RecordSetRef& rows) {
    QStringList lines;
    for (; !rows->Eof(); rows->MoveNext()) {
      lines << QStringLiteral("%1:%2:%3")
                   .arg(rows->Field("FoodID").StringValue(), rows->Field("Name").StringValue(),
                        rows->Field("MealCode").StringValue());
    }
    return lines;
  }

  // A favourite as the table holds it and as the collection holds it.
  static QString Line(qint64 userId, qint64 foodId, const QString& name, double grams, const QString& measure,
                      const QList<bool>& flags) {
    QString text = QStringLiteral("%1:%2:%3:%4:%5:").arg(userId).arg(foodId).arg(name).arg(grams).arg(measure);
    for (bool flag : flags) text += flag ? u'1' : u'0';
    return text;
  }
  QStringList TableOf(qint32 userId) {
    QStringList lines;
    const RecordSetRef rows = Db().FavoritesGetList(userId);
    for (; !rows->Eof(); rows->MoveNext()) {
      QList<bool> flags;
      for (const char* meal : {"Breakfast", "AMSnack", "Lunch", "PMSnack", "Dinner", "EveSnack"}) {
        flags << rows->Field(meal).BooleanValue();
      }
      lines << Line(rows->Field("UserId").IntegerValue(), rows->Field("FoodID").IntegerValue(),
                    rows->Field("Name").StringValue(), rows->Field("GramWeight").DoubleValue(),
                    rows->Field("Measure").StringValue(), flags);
    }
    lines.sort();
    return lines;
  }
  static QStringList CollectionOf(const clsFavorites& favorites, const QList<qint32>& foodIds) {
    QStringList lines;
    for (qint32 foodId : foodIds) {
      const clsFavoriteRef f = favorites.Item(clsFavorites::KeyOf(foodId));
      if (!f) continue;
      lines << Line(f->UserID, f->FoodID, f->Name, f->GramWeight, f->Measure,
                    {f->Breakfast, f->AMSnack, f->Lunch, f->PMSnack, f->Dinner, f->EveSnack});
    }
    lines.sort();
    return lines;
  }
};

TEST_F(Favorites, TheQuickListGroupsAClientsFavouritesUnderAHeaderPerMeal) {
  EXPECT_TRUE(Lines(Db().FavoriteQuickList(1)).isEmpty());  // no favourite of anyone

  AddAnnsFavorites();
  EXPECT_EQ(Lines(Db().FavoriteQuickList(1)),
            (QStringList{"0: :0", "100:Baked potato:0", "-7:O'Brien potatoes:0", "0: :1", "0: :2", "0: :3", "0: :4",
                         "100:Baked potato:4", "0: :5"}));
  EXPECT_EQ(Lines(Db().FavoriteQuickList(2)), (QStringList{"0: :0", "0: :1", "0: :2", "0: :3", "0: :4", "0: :5"}));
}

TEST_F(Favorites, AFavouriteWhoseFoodIsGoneIsHiddenButCanBeDeleted) {
  AddAnnsFavorites();
  EXPECT_EQ(ColumnValues(Db().FavoritesGetList(1), "FoodID").size(), 3);
  EXPECT_TRUE(Db().FavoriteGet(1, 555)->Eof());
  EXPECT_EQ(Committed("select count(*) from Favorite where FoodID = 555"), QVariantList{1});
  Db().FavoriteDelete(1, 555);
  EXPECT_EQ(Committed("select count(*) from Favorite where FoodID = 555"), QVariantList{0});
  EXPECT_EQ(Committed("select count(*) from Favorite"), QVariantList{3});
}

TEST_F(Favorites, ValuesAreStoredAsGivenWhateverTheLocale) {
  const LocaleScope locale{QLocale(QLocale::German, QLocale::Germany)};
  AddAnnsFavorites();
  Db().FavoriteEdit(1, 103, 7.25, "it's a 'gram'", false, true, false, true, false, true);
  const RecordSetRef row = Db().FavoriteGet(1, 103);
  EXPECT_EQ(row->Field("GramWeight").DoubleValue(), 7.25);
  EXPECT_EQ(row->Field("Measure").StringValue(), QStringLiteral("it's a 'gram'"));
  EXPECT_EQ(row->Field("Name").StringValue(), QStringLiteral("Orange"));
  EXPECT_EQ(Committed("select Breakfast || AMSnack || Lunch || PMSnack || Dinner || EveSnack from Favorite "
                      "where FoodID = 103"),
            QVariantList{"010101"});
}

TEST_F(Favorites, TheCollectionFollowsTheTableThroughAddEditAndDelete) {
  AddAnnsFavorites();
  const QList<qint32> foods = {100, -7, 103, 104, 555};
  clsFavorites favorites(Db());
  favorites.GetFavorites(1);
  EXPECT_EQ(favorites.Count(), 3);  // 555's food is gone
  EXPECT_EQ(CollectionOf(favorites, foods), TableOf(1));

  favorites.Add(1, 104, 200, "glass", false, true, false, false, false, false, "Juice");
  EXPECT_EQ(favorites.Item("104")->Name, QStringLiteral("Juice"));
  favorites.Edit(1, -7, 300, "two bowls", false, false, false, false, true, true);
  EXPECT_EQ(favorites.Item("-7")->Name, QStringLiteral("O'Brien potatoes"));
  favorites.Delete(1, 100);
  EXPECT_FALSE(favorites.Item("100"));
  EXPECT_EQ(favorites.Count(), 3);

  // The name the caller gave lasts until the next load.
  QStringList held = CollectionOf(favorites, foods);
  held.replaceInStrings(QStringLiteral(":Juice:"), QStringLiteral(":Blood orange juice:"));
  EXPECT_EQ(held, TableOf(1));
  favorites.GetFavorites(1);
  EXPECT_EQ(CollectionOf(favorites, foods), TableOf(1));

  favorites.GetFavorites(2);
  EXPECT_EQ(favorites.Count(), 0);
  EXPECT_FALSE(favorites.Item("12345"));
}

TEST_F(Favorites, AFoodHeldTwiceIsEditedAndDeletedInBothPlaces) {
  AddAnnsFavorites();
  Db().FavoriteAdd(1, 100, 50, "second", false, false, false, false, false, true);
  clsFavorites favorites(Db());
  favorites.GetFavorites(1);
  EXPECT_EQ(favorites.Count(), 4);
  EXPECT_EQ(favorites.Item("100")->Measure, QStringLiteral("serving(s)"));  // the first row

  favorites.Edit(1, 100, 60, "both", true, true, true, true, true, true);
  EXPECT_EQ(Committed("select count(*) from Favorite where FoodID = 100 and Measure = 'both'"), QVariantList{2});
  EXPECT_EQ(favorites.Item("100")->Measure, QStringLiteral("both"));
  favorites.Delete(1, 100);
  EXPECT_EQ(favorites.Count(), 2);
  EXPECT_FALSE(favorites.Item("100"));
  EXPECT_EQ(Committed("select count(*) from Favorite where FoodID = 100"), QVariantList{0});

  favorites.Delete(1, 104);  // not held: the collection stays as it is
  EXPECT_EQ(favorites.Count(), 2);
}

TEST_F(Favorites, EditingAFoodThatIsNotHeldRaisesBeforeWriting) {
  AddAnnsFavorites();
  clsFavorites favorites(Db());
  favorites.GetFavorites(1);
  Db().FavoriteAdd(1, 104, 200, "glass", false, false, false, false, false, false);  // added behind its back
  const RuntimeException error =
      Raised([&] { favorites.Edit(1, 104, 1, "changed", true, true, true, true, true, true); });
  EXPECT_EQ(error.Message, QStringLiteral("Record not found."));
  EXPECT_EQ(Committed("select Measure from Favorite where FoodID = 104"), QVariantList{"glass"});
  EXPECT_EQ(favorites.Count(), 3);
}

TEST_F(Favorites, AFailedWriteLeavesTheCollectionAsItWas) {
  AddAnnsFavorites();
  clsFavorites favorites(Db());
  favorites.GetFavorites(1);
  Exec("drop table Favorite");
  Raised([&] { favorites.Add(1, 104, 200, "glass", false, false, false, false, false, false, "Juice"); });
  Raised([&] { favorites.Delete(1, 100); });
  EXPECT_EQ(favorites.Count(), 3);
  EXPECT_TRUE(favorites.Item("100"));
  EXPECT_FALSE(favorites.Item("104"));
  EXPECT_EQ(Db().SqlTransactionCount, 0);
}

}  // namespace
