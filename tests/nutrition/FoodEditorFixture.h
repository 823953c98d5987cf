#pragma once

#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "app/gui/basMain_Windows.h"
#include "framework/Timer.h"
#include "framework/gui/Label.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/RadioButton.h"
#include "framework/gui/TabPanel.h"
#include "framework/gui/TextField.h"
#include "nutrition/gui/frmFoodDetails.h"
#include "support/ScriptedPrompter.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "ui/ListBoxKX.h"
#include "ui/TextField_NoFocus.h"
#include "ui/WindowFixture.h"
#include "ui/clsEnergyField.h"
#include "ui/clsEnergyLabel.h"
#include "ui/clsNumberField.h"
#include "ui/clsNutrientField.h"
#include "ui/xPushButton.h"

#include <QStringList>

// A database file with categories 1 "Fruit", 2 "Dairy", 3 "Meals" and 66
// "Recipes", the measures 3 "100 grams", 5 "1 serving", 20 "1 medium",
// 21 "1 cup", 9999 "1 pinch" and 10001 "1 crate", and eight foods:
// - supplied 10 "Apple" (Fruit, 52 kcal, 10 g fat per 100 g) with measure 20 of 109 g;
// - supplied 11 "Milk, skim, fluid" (Dairy) with measure 21 of 0 g: 34 kcal,
//   vitamin A 500, B12 0.5, vitamin E 22.4, mono fat -1, folate 0;
// - supplied 12 "*Apple" and 13 "*Salad" (Fruit), 14 "Chicken, breast" and
//   15 "Skimmed milk powder" (Dairy);
// - user food -1 "Chickpea salad" (Meals, per serving of 1: 300 kcal) with
//   measure 5;
// - recipe summary food -30 "Picnic basket" (Recipes) with measure 3 of 100 g.
class FoodEditorFixture : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    basMain::SetAppManager(&mManager);
    RunSql(mDb.Connection(), QStringLiteral(R"sql(
      INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name)
        VALUES (1, 1, 0, 'Fruit'), (66, 2, 0, 'Recipes'), (2, 3, 0, 'Dairy'), (3, 4, 0, 'Meals');
      INSERT INTO Measure (MeasureID, Description)
        VALUES (3, '100 grams'), (5, '1 serving'), (20, '1 medium'), (21, '1 cup'), (9999, '1 pinch'),
               (10001, '1 crate');
      INSERT INTO Food (FoodID, CategoryID, Name, Calories, Fat, A, B12, E, MonoFat, PolyFat, Folate, Phosphorus,
                        ServingSize, Master)
        VALUES (10, 1, 'Apple', 52, 10, 0, 0, 0, 0, 0, 0, 0, 100, 1),
               (11, 2, 'Milk, skim, fluid', 34, 0.2, 500, 0.5, 22.4, -1, 0.1, 0, -1, 100, 1),
               (12, 1, '*Apple', 50, 0, 0, 0, 0, 0, 0, 0, 0, 100, 1),
               (13, 1, '*Salad', 20, 0, 0, 0, 0, 0, 0, 0, 0, 100, 1),
               (14, 2, 'Chicken, breast', 165, 3.6, 0, 0, 0, 0, 0, 0, 0, 100, 1),
               (15, 2, 'Skimmed milk powder', 360, 1, 0, 0, 0, 0, 0, 0, 0, 100, 1),
               (-1, 3, 'Chickpea salad', 300, 12, 0, 0, 0, 0, 0, 0, 0, 1, 0),
               (-30, 66, 'Picnic basket', 420, 20, 0, 0, 0, 0, 0, 0, 0, 1, 0);
      INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight)
        VALUES (10, 20, 109), (11, 21, 0), (-1, 5, 0), (-30, 3, 100);
    )sql"));
  }
  void TearDown() override {
    WindowFixture::TearDown();
    basMain::SetAppManager(nullptr);
  }

  // The food editor as the program opens it: through its open function.
  frmFoodDetails* Open() {
    basMain::OpenfrmFoodDetails();
    auto* window = qobject_cast<frmFoodDetails*>(Windows::At(0));
    EXPECT_NE(window, nullptr);
    return window;
  }

  // The list filled at once, as the timer does a pause after the last change.
  static void Fill(frmFoodDetails* window) { window->cnLoadFoodGrid_Action(window->cnLoadFoodGrid); }

  static QStringList Names(const frmFoodDetails* window) {
    QStringList names;
    for (qint64 row = 0; row < window->grdFoods->ListCount(); ++row) names << window->grdFoods->Cell(row, 1);
    return names;
  }

  static qint64 RowOf(const frmFoodDetails* window, const QString& name) { return Names(window).indexOf(name); }

  // Selects the food's row as a click does.
  static void Select(frmFoodDetails* window, const QString& name) {
    const qint64 row = RowOf(window, name);
    ASSERT_GE(row, 0) << name.toStdString();
    window->grdFoods->SetListIndex(row);
  }

  TempDatabase mDb;
  clsAppManager mManager;
};
