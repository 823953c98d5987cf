#include "nutrition/ExchangeFixture.h"

#include "framework/Timer.h"
#include "nutrition/gui/frmAdvancedExchange.h"
#include "nutrition/gui/frmFoodSelector.h"
#include "ui/ListBoxKX.h"

#include <QSignalSpy>

namespace {

class FoodSelector : public ExchangeFixture {
protected:
  // Runs the script on the selector of the advanced exchange as the planner
  // opens it.
  void WithSelector(const std::function<void(frmFoodSelector*)>& script) {
    EXPECT_TRUE(WithModal<frmAdvancedExchange>([&] { mWindows.AdvancedExchange(mDb.Db(), *mClient, {}); },
                                               [&](frmAdvancedExchange* window) { script(window->cnFoodSelector); }));
  }

  // Types the search text and fires the fill, as its timer does.
  static void Search(frmFoodSelector* selector, const QString& text) {
    Type(selector->txtFoodSearch, text);
    EXPECT_TRUE(selector->cnLoadFoodGrid->IsArmed());
    selector->cnLoadFoodGrid_Action();
  }

  static QString Selected(const frmFoodSelector* selector) {
    const qint64 row = selector->grdFood->ListIndex();
    return row < 0 ? QStringLiteral("-") : selector->grdFood->Cell(row, 1);
  }
};

const QStringList kEveryFood = {"100% juice",  "Apple pie", "Apple sauce", "Apricot",
                                "Baked apple", "Banana",    "Plain_yogurt"};

TEST_F(FoodSelector, OpensOnEveryCategoryWithTheFoodsByNameOnceItsTimerFires) {
  WithSelector([](frmFoodSelector* selector) {
    EXPECT_EQ(Rows(selector->cboFoodCategories), (QStringList{"[ALL]=0", "Fruit=10", "Desserts=20"}));
    EXPECT_EQ(selector->CategoryId(), 0);
    EXPECT_EQ(selector->FoodList.size(), size_t(7));
    EXPECT_TRUE(selector->cnLoadFoodGrid->IsArmed());
    EXPECT_EQ(selector->grdFood->ListCount(), 0) << "filled only when the timer fires";
    ASSERT_TRUE(WaitFor([&] { return selector->grdFood->ListCount() > 0; }));
    EXPECT_EQ(Column(selector->grdFood, 1), kEveryFood);
    EXPECT_EQ(Column(selector->grdFood, 0).first(), "-2");
    EXPECT_FALSE(selector->HasSelection());
    EXPECT_EQ(selector->FoodId(), 0);
    EXPECT_EQ(selector->MeasureId(), 0);
    EXPECT_EQ(selector->cboMeasures->ListCount(), 0);
    EXPECT_EQ(selector->lblMeasures->Text(), "Measures");
  });
}

TEST_F(FoodSelector, SearchTextsFilterTheListAndSelectTheFirstNameThatBeginsWithThem) {
  WithSelector([](frmFoodSelector* selector) {
    QSignalSpy changes(selector, &frmFoodSelector::FoodChange);
    struct Case {
      const char* text;
      QStringList rows;
      const char* selected;
    };
    const Case cases[] = {
        {"", kEveryFood, "-"},
        {"   ", kEveryFood, "-"},
        {"app", {"Apple pie", "Apple sauce", "Baked apple"}, "Apple pie"},
        {"pie   APPLE", {"Apple pie"}, "Apple pie"},  // the one food found
        {"APPLE s", {"Apple sauce"}, "Apple sauce"},
        {" apple", {"Apple pie", "Apple sauce", "Baked apple"}, "-"},
        {"pple", {"Apple pie", "Apple sauce", "Baked apple"}, "-"},
        {"100%", {"100% juice"}, "100% juice"},
    };
    for (const Case& c : cases) {
      Search(selector, QString::fromUtf8(c.text));
      EXPECT_EQ(Column(selector->grdFood, 1), c.rows) << c.text;
      EXPECT_EQ(Selected(selector), QString::fromUtf8(c.selected)) << c.text;
    }
    EXPECT_GT(changes.count(), 0);

    // No match: nothing selected, and the measures of the last food stay.
    Search(selector, "app");
    EXPECT_EQ(selector->FoodId(), 102);
    EXPECT_EQ(Rows(selector->cboMeasures), QStringList{"slice=40"});
    changes.clear();
    Search(selector, "zzz");
    EXPECT_EQ(selector->grdFood->ListCount(), 0);
    EXPECT_FALSE(selector->HasSelection());
    EXPECT_EQ(selector->FoodId(), 0);
    EXPECT_EQ(Rows(selector->cboMeasures), QStringList{"slice=40"});
    EXPECT_EQ(selector->MeasureId(), 40);
    EXPECT_EQ(changes.count(), 1) << "losing the selection is a change";
  });
}

TEST_F(FoodSelector, KeystrokesInABurstFillTheListOnceAfterTheLast) {
  WithSelector([](frmFoodSelector* selector) {
    selector->cnLoadFoodGrid_Action();
    selector->txtFoodSearch->setFocus();
    QTest::keyClicks(selector->txtFoodSearch, "ban");
    EXPECT_TRUE(selector->cnLoadFoodGrid->IsArmed());
    EXPECT_EQ(selector->grdFood->ListCount(), 7) << "the list waits for the pause";
    ASSERT_TRUE(WaitFor([&] { return selector->grdFood->ListCount() == 1; }));
    EXPECT_EQ(Selected(selector), "Banana");
    EXPECT_FALSE(selector->cnLoadFoodGrid->IsArmed());
  });
}

TEST_F(FoodSelector, MeasuresReadAsTheDisplayOptionAndTheKindOfFoodAsk) {
  struct Case {
    basMain::FoodDisplayTypeEnum display;
    const char* search;
    QStringList rows;
    const char* label;
  };
  using D = basMain::FoodDisplayTypeEnum;
  const Case cases[] = {
      {D::USHousehold, "Baked apple", {"cup=3", "gram(s)=9"}, "Measures (U.S. Only)"},
      {D::Grams, "Baked apple", {"242.5 gm=3", "1 gm=9"}, "Measures (U.S. Only)"},
      {D::USHousehold, "Apple sauce", {"cup=3", "gram(s)=9"}, "Measures"},
      {D::Grams, "Apple sauce", {"cup=3", "gram(s)=9"}, "Measures"},
      {D::USHousehold, "100% juice", {"glass=50"}, "Measures"},
      {D::Grams, "100% juice", {"glass=50"}, "Measures (U.S. Only)"},
      {D::Grams, "Apricot", {}, "Measures (U.S. Only)"},
  };
  const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
  for (const Case& c : cases) {
    Display(c.display);
    WithSelector([&](frmFoodSelector* selector) {
      Search(selector, QString::fromUtf8(c.search));
      EXPECT_EQ(Selected(selector), QString::fromUtf8(c.search));
      EXPECT_EQ(Rows(selector->cboMeasures), c.rows) << c.search;
      EXPECT_EQ(selector->lblMeasures->Text(), QString::fromUtf8(c.label)) << c.search;
      EXPECT_EQ(selector->cboMeasures->ListIndex(), c.rows.isEmpty() ? -1 : 0);
      EXPECT_EQ(selector->MeasureId(), c.rows.isEmpty() ? 0 : c.rows.first().section('=', 1).toLongLong());
    });
  }
}

TEST_F(FoodSelector, ACategoryNarrowsTheFoodsAndAnUnknownOneFallsBackToAll) {
  WithSelector([](frmFoodSelector* selector) {
    Search(selector, "p");
    selector->SetCategoryId(20);
    EXPECT_EQ(selector->CategoryId(), 20);
    EXPECT_EQ(selector->txtFoodSearch->Text(), "p") << "the search text stays";
    EXPECT_EQ(QApplication::focusWidget(), selector->txtFoodSearch);
    EXPECT_EQ(selector->txtFoodSearch->selectedText(), "p");
    selector->cnLoadFoodGrid_Action();
    EXPECT_EQ(Column(selector->grdFood, 1), (QStringList{"Apple pie", "Plain_yogurt"}));

    selector->SetCategoryId(999);
    EXPECT_EQ(selector->cboFoodCategories->ListIndex(), 0);
    EXPECT_EQ(selector->CategoryId(), 0);
    EXPECT_EQ(selector->FoodList.size(), size_t(7));

    // Choosing a category in the popup as the user does.
    selector->cboFoodCategories->setFocus();
    QTest::keyClick(selector->cboFoodCategories, Qt::Key_Down);
    EXPECT_EQ(selector->CategoryId(), 10);
    EXPECT_EQ(selector->FoodList.size(), size_t(5));
  });
}

}  // namespace
