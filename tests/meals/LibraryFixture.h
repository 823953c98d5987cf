#pragma once

#include "MealsFixture.h"

#include "framework/gui/MenuItem.h"

// The meal planner's fixture with a food library to search and add from:
// - more foods: 103 Apple pie and 104 Pineapple pie (Fruit), 105 Baked apple
//   (Fruit), 106 *Oatmeal (Cereals), 107 Plum (Fruit, no measures), user
//   foods -5 Granola bar (serving 2, measures "gram(s)" and "serving(s)")
//   and -6 Trail mix (serving 1.5, measures "bag" and "gram(s)");
// - Apple (100) measured as "cup, sliced" (109 g, ID 20) and "medium"
//   (182 g, ID 21).
class LibraryFixture : public MealsFixture {
protected:
  void SetUp() override {
    MealsFixture::SetUp();
    Exec(R"sql(
      INSERT INTO Food (FoodID, CategoryID, Name, Calories, Fat, Protein, Carbohydrates, ServingSize, Master)
        VALUES (103, 10, 'Apple pie', 237, 11, 1.9, 34, 100, 1),
               (104, 10, 'Pineapple pie', 250, 11, 2, 36, 100, 1),
               (105, 10, 'Baked apple', 90, 0.5, 0.4, 24, 100, 1),
               (106, 30, '*Oatmeal', 68, 1.4, 2.4, 12, 100, 1),
               (107, 10, 'Plum', 46, 0.3, 0.7, 11, 100, 1),
               (-5, 30, 'Granola bar', 190, 7, 4, 29, 2, 0),
               (-6, 30, 'Trail mix', 460, 29, 14, 45, 1.5, 0);
      INSERT INTO Measure (MeasureID, Description)
        VALUES (3, 'serving(s)'), (9, 'gram(s)'), (20, 'cup, sliced'), (21, 'medium'), (22, 'bag');
      INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight)
        VALUES (100, 20, 109), (100, 21, 182), (-5, 9, 1), (-5, 3, 40), (-6, 22, 50), (-6, 9, 1);
    )sql");
  }

  // The names the food list shows, and the selected one ("-" for none).
  static QStringList FoodRows(frmMeals* window) {
    QStringList rows;
    for (qint64 row = 0; row < window->grdFood()->ListCount(); ++row) rows << window->grdFood()->Cell(row, 1);
    return rows;
  }
  static QString SelectedFood(frmMeals* window) {
    const qint64 row = window->grdFood()->ListIndex();
    return row < 0 ? QStringLiteral("-") : window->grdFood()->Cell(row, 1);
  }
  // The measure popup as "caption: row, row", the selected row in brackets.
  static QString MeasurePopup(frmMeals* window) {
    QStringList rows;
    const PopupMenu* popup = window->cboMeasures();
    for (qint64 row = 0; row < popup->ListCount(); ++row) {
      const QString text = popup->List(row);
      rows << (row == popup->ListIndex() ? "[" + text + "]" : text);
    }
    return window->lblMeasures()->Text() + ": " + rows.join(", ");
  }

  // Shows the Foods page and waits for the list's first fill.
  void ShowFoods(frmMeals* window) {
    QTest::mouseClick(window->tabLibrary()->findChild<QTabBar*>(), Qt::LeftButton, {},
                      window->tabLibrary()->findChild<QTabBar*>()->tabRect(1).center());
    ASSERT_EQ(window->tabLibrary()->Value(), 1);
    ASSERT_TRUE(WaitFor([&] { return window->grdFood()->ListCount() > 0; }));
  }

  // Replaces the search text by typing and waits for the refill it causes.
  void Search(frmMeals* window, const QString& text) {
    TextField* field = window->txtFoodSearch();
    const int before = mFills;
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    ASSERT_TRUE(WaitFor([&] { return mFills > before && !window->cnLoadFoodGrid()->IsArmed(); }));
  }

  // Counts the refills of the food list.
  void CountFills(frmMeals* window) {
    QObject::connect(window->cnLoadFoodGrid(), &Timer::Action, window, [this] { ++mFills; });
  }

  // Clicks a row of the food list.
  static void ClickFood(frmMeals* window, qint64 row) {
    QTest::mouseClick(window->grdFood()->viewport(), Qt::LeftButton, {}, CellCentre(window->grdFood(), row, 1));
  }
  // As the platform delivers it: a click, then the second press as a double click.
  static void DoubleClickFood(frmMeals* window, qint64 row) {
    ClickFood(window, row);
    QTest::mouseDClick(window->grdFood()->viewport(), Qt::LeftButton, {}, CellCentre(window->grdFood(), row, 1));
  }
  static qint64 FoodRow(frmMeals* window, const QString& name) {
    for (qint64 row = 0; row < window->grdFood()->ListCount(); ++row) {
      if (window->grdFood()->Cell(row, 1) == name) return row;
    }
    return -1;
  }

  int mFills = 0;
};
