#include "MealsFixture.h"

#include "app/gui/Features.h"
#include "nutrition/gui/frmMealFavorites.h"
#include "support/ModalScript.h"

namespace {

// The favourites list as lines: a header's text in brackets and bold marked
// with "*", a food row as "food@meal name".
QStringList FavoriteLines(frmMeals* window) {
  QStringList lines;
  const Listbox* list = window->grdFavorites();
  for (qint64 row = 0; row < list->ListCount(); ++row) {
    if (list->Cell(row, 0) == "0") {
      lines << "[" + list->Cell(row, 2) + "]" + (list->CellBold(row, 2) ? "*" : "");
    } else {
      lines << list->Cell(row, 0) + "@" + list->Cell(row, 1) + " " + list->Cell(row, 2);
    }
  }
  return lines;
}

qint64 RowOf(const Listbox* list, const QString& column0, const QString& column1) {
  for (qint64 row = 0; row < list->ListCount(); ++row) {
    if (list->Cell(row, 0) == column0 && list->Cell(row, 1) == column1) return row;
  }
  return -1;
}

}  // namespace

// Ann's favourites: Apple (100) for Breakfast and Dinner in its "medium"
// of 182 g. Meal favourites are added by the tests that need them.
class MealsFavorites : public MealsFixture {
protected:
  void SetUp() override {
    MealsFixture::SetUp();
    Exec(R"sql(
      INSERT INTO Measure (MeasureID, Description) VALUES (5, 'cup'), (6, 'medium');
      INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES (102, 5, 50), (100, 6, 182);
    )sql");
  }

  void AddAppleFavorite() {
    Exec(
        "INSERT INTO Favorite (UserId, FoodID, GramWeight, Measure, Breakfast, AMSnack, Lunch, PMSnack, Dinner, "
        "EveSnack) VALUES (1, 100, 182, 'medium', 1, 0, 0, 0, 1, 0)");
  }

  QStringList StoredFavorites() {
    QStringList lines;
    for (const QVariant& line :
         ColumnValues(mDb.Connection(),
                      "SELECT UserId || ' ' || FoodID || ' ' || GramWeight || ' ' || Measure || ' ' || Breakfast || "
                      "AMSnack || Lunch || PMSnack || Dinner || EveSnack FROM Favorite ORDER BY UserId, FoodID")) {
      lines << line.toString();
    }
    return lines;
  }

  // Clicks a row of the favourites list, as the user selects it.
  static void ClickFavorite(frmMeals* window, qint64 row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(window->grdFavorites()->viewport(), Qt::LeftButton, modifiers,
                      CellCentre(window->grdFavorites(), row, 2));
  }

  QStringList MealFavoriteNames() {
    QStringList names;
    for (const QVariant& name : ColumnValues(
             mDb.Connection(), "SELECT DISTINCT MealFavoriteName FROM MealFavoriteItem ORDER BY MealFavoriteName")) {
      names << name.toString();
    }
    return names;
  }

  static QStringList Listed(frmMeals* window) {
    QStringList names;
    for (qint64 row = 0; row < window->cnMealFavorites()->ListCount(); ++row) {
      names << window->cnMealFavorites()->Cell(row, 0);
    }
    return names;
  }

  // Waits for the list of meal favourites to be filled again.
  static void WaitForMealFavorites(frmMeals* window) {
    ASSERT_TRUE(WaitFor([&] { return !window->cnLoadMealFavorites()->IsArmed(); }));
  }
};

TEST_F(MealsFavorites, TheListShowsEachMealsHeaderAndItsFavourites) {
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  const QStringList headers = {"[Breakfast]*", "[Snack 1]*", "[Lunch]*", "[Snack 2]*", "[Dinner]*", "[Snack 3]*"};
  EXPECT_EQ(FavoriteLines(window), headers);

  AddAppleFavorite();
  window->RefreshFavorites();
  EXPECT_EQ(FavoriteLines(window), QStringList({"[Breakfast]*", "100@0 Apple", "[Snack 1]*", "[Lunch]*", "[Snack 2]*",
                                                "[Dinner]*", "100@4 Apple", "[Snack 3]*"}));

  // A header never stays selected, whether clicked or swept into a range.
  ClickFavorite(window, 0);
  EXPECT_EQ(window->grdFavorites()->SelCount(), 0);
  ClickFavorite(window, 1);
  ClickFavorite(window, 6, Qt::ShiftModifier);
  EXPECT_EQ(window->grdFavorites()->SelCount(), 2);
  const std::vector<frmMeals::FavoriteRow> selected = window->SelectedFavorites();
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected[1].MealCode, basMain::MealCodeEnum::Dinner);

  // The name under the pointer.
  window->tabLibrary()->SetValue(2);
  QTest::mouseMove(window->grdFavorites()->viewport(), CellCentre(window->grdFavorites(), 5, 2));
  EXPECT_TRUE(WaitFor([&] { return window->lblFoodName()->Text() == "Dinner"; }));
}

TEST_F(MealsFavorites, TakingAFavouriteOutOfItsMealsDeletesItWithTheLast) {
  AddAppleFavorite();
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  Listbox* list = window->grdFavorites();

  // Nothing selected: nothing written, the list rebuilt.
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(StoredFavorites(), QStringList{"1 100 182.0 medium 100010"});

  ClickFavorite(window, RowOf(list, "100", "0"));
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(StoredFavorites(), QStringList{"1 100 182.0 medium 000010"});
  EXPECT_EQ(RowOf(list, "100", "0"), -1);
  ClickFavorite(window, RowOf(list, "100", "4"));
  QTest::keyClick(list, Qt::Key_Backspace);
  EXPECT_TRUE(StoredFavorites().isEmpty());
  EXPECT_EQ(list->ListCount(), 6);
  EXPECT_TRUE(Prompter().mQuestions.empty());
}

TEST_F(MealsFavorites, ChoosingTheMealsAgainReplacesAllSixFlags) {
  AddAppleFavorite();
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  Listbox* list = window->grdFavorites();
  // The food library's measure is not the stored one; the stored one stays.
  window->cboMeasures()->AddRow("cup", qint64(5));
  window->cboMeasures()->SetListIndex(0);

  // Cancel: nothing written.
  mDialogs->mFavorite.Cancel = true;
  ClickFavorite(window, RowOf(list, "100", "0"));
  QTest::mouseClick(window->cmdAddtoFavorites2(), Qt::LeftButton);
  EXPECT_EQ(mDialogs->mCalls, QStringList{"Favorite"});
  EXPECT_EQ(StoredFavorites(), QStringList{"1 100 182.0 medium 100010"});
  EXPECT_EQ(list->SelCount(), 1) << "the list is not rebuilt";

  mDialogs->mFavorite.Cancel = false;
  mDialogs->mFavorite.Meals = {false, true, true, false, false, false};
  QTest::mouseClick(window->cmdAddtoFavorites2(), Qt::LeftButton);
  EXPECT_EQ(StoredFavorites(), QStringList{"1 100 182.0 medium 011000"});
  EXPECT_EQ(FavoriteLines(window), QStringList({"[Breakfast]*", "[Snack 1]*", "100@1 Apple", "[Lunch]*", "100@2 Apple",
                                                "[Snack 2]*", "[Dinner]*", "[Snack 3]*"}));

  // Two rows selected: only a beep.
  ClickFavorite(window, RowOf(list, "100", "1"));
  ClickFavorite(window, RowOf(list, "100", "2"), Qt::ControlModifier);
  ASSERT_EQ(list->SelCount(), 2);
  QTest::mouseClick(window->cmdAddtoFavorites2(), Qt::LeftButton);
  EXPECT_EQ(mDialogs->mCalls.size(), 2);
}

TEST_F(MealsFavorites, ALibraryFoodBecomesAFavouriteWithTheChosenMeasure) {
  AddAppleFavorite();
  Exec("INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES (100, 5, 125)");
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  window->tabLibrary()->SetValue(1);
  TextList* food = window->grdFood();
  ASSERT_TRUE(WaitFor([&] { return !window->cnLoadFoodGrid()->IsArmed() && food->ListCount() == 3; }));
  const auto select = [&](const QString& foodId) {
    for (qint64 row = 0; row < food->ListCount(); ++row) {
      if (food->Cell(row, 0) == foodId) food->SetListIndex(row);
    }
  };
  select("102");
  mDialogs->mFavorite.Cancel = false;
  mDialogs->mFavorite.Meals = {true, false, false, false, false, false};

  // No measure chosen: the failure is shown and nothing written.
  window->cboMeasures()->SetListIndex(-1);
  QTest::mouseClick(window->cmdAddToFavorites(), Qt::LeftButton);
  EXPECT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_EQ(StoredFavorites(), QStringList{"1 100 182.0 medium 100010"});

  window->cboMeasures()->SetListIndex(window->FindMeasureIndexById(5));
  QTest::mouseClick(window->cmdAddToFavorites(), Qt::LeftButton);
  EXPECT_EQ(StoredFavorites(), QStringList({"1 100 182.0 medium 100010", "1 102 50.0 cup 100000"}));
  EXPECT_EQ(FavoriteLines(window).mid(0, 3), QStringList({"[Breakfast]*", "100@0 Apple", "102@0 Oats"}));

  // From the Foods page an existing favourite takes the library's measure.
  select("100");
  window->cboMeasures()->SetListIndex(window->FindMeasureIndexById(5));
  QTest::mouseClick(window->cmdAddToFavorites(), Qt::LeftButton);
  EXPECT_EQ(StoredFavorites(), QStringList({"1 100 125.0 cup 100000", "1 102 50.0 cup 100000"}));
}

TEST_F(MealsFavorites, TheContextMenuOffersItsItemsAndActsOnTheCurrentRow) {
  AddAppleFavorite();
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  Listbox* list = window->grdFavorites();
  MenuItem base;
  ASSERT_TRUE(list->ConstructContextualMenu(&base, 5, 5));
  QStringList items;
  for (qint64 i = 0; i < base.Count(); ++i) items << base.Item(i)->Tag().toString();
  EXPECT_EQ(items,
            QStringList({"Add To Meal", "", "Add To Favorites", "", "Add To Breakfast", "Add To Snack 1",
                         "Add To Lunch", "Add To Snack 2", "Add To Dinner", "Add To Snack 3", "", "Delete Favorite"}));
  // No row: nothing done, not handled.
  EXPECT_FALSE(list->ContextualMenuAction(base.Item(11)));
  EXPECT_EQ(StoredFavorites(), QStringList{"1 100 182.0 medium 100010"});

  ClickFavorite(window, RowOf(list, "100", "4"));
  EXPECT_TRUE(list->ContextualMenuAction(base.Item(11)));
  EXPECT_EQ(StoredFavorites(), QStringList{"1 100 182.0 medium 100000"});
}

// ---- meal favourites ----

TEST_F(MealsFavorites, AMealFavouritesNameIsCheckedBeforeTheMealIsSaved) {
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  // Cancelled: nothing saved, nothing said.
  Prompter().CancelInput();
  QTest::mouseClick(window->cmdSaveMealFavorite(), Qt::LeftButton);
  const QString longest(75, QChar('x'));
  const struct {
    QString mName;
    QString mMessage;
  } cases[] = {
      {"Lunch A", ""},
      {longest, ""},
      {longest + "x", "A meal favorite name cannot be longer than 75 characters."},
      {"Mom's lunch", "Please enter a valid name, excluding any special characters such as apostrophes."},
      {"lunch a", ""},
      {"Lunch A", "There is already a meal favorite named Lunch A."},
      {"  ", ""},
  };
  for (const auto& c : cases) {
    Prompter().mMessages.clear();
    Prompter().AnswerInput(c.mName);
    QTest::mouseClick(window->cmdSaveMealFavorite(), Qt::LeftButton);
    EXPECT_EQ(Prompter().mMessages, c.mMessage.isEmpty() ? QStringList() : QStringList{c.mMessage})
        << c.mName.toStdString();
  }
  EXPECT_EQ(MealFavoriteNames(), QStringList({"  ", "Lunch A", "lunch a", longest}));
  // The breakfast shown, with its note.
  EXPECT_EQ(ColumnValues(mDb.Connection(),
                         "SELECT FoodID || ' ' || NumberOfServings FROM MealFavoriteItem "
                         "WHERE MealFavoriteName = 'Lunch A'"),
            QVariantList{"100 1.0"});
  EXPECT_EQ(ColumnValues(mDb.Connection(), "SELECT Note FROM MealFavoriteNote WHERE MealFavoriteName = 'Lunch A'"),
            QVariantList{"Eat slowly"});
  WaitForMealFavorites(window);
  EXPECT_EQ(Listed(window), MealFavoriteNames());
  EXPECT_FALSE(Prompter().HasUnusedAnswers());
}

TEST_F(MealsFavorites, AMealWithoutFoodsGivesNothingToSaveAsAFavourite) {
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  // Dinner holds no food; its note alone is no meal favourite.
  QTest::mouseClick(window->optDinner(), Qt::LeftButton);
  TypeNote(window, "Soup only");
  Prompter().AnswerCaption("OK");
  QTest::mouseClick(window->cmdSaveMealFavorite(), Qt::LeftButton);
  EXPECT_EQ(Prompter().mMessages,
            QStringList{"This meal has no foods, so there is nothing to save as a meal favorite."});
  EXPECT_TRUE(Prompter().mInputRequests.empty()) << "no name is asked";
  EXPECT_TRUE(MealFavoriteNames().isEmpty());
  // The note was saved on the way, as the question said.
  EXPECT_FALSE(window->IsFormChanged());
  EXPECT_TRUE(Stored().contains("2024-03-15 4 note Soup only"));
}

TEST_F(MealsFavorites, SavingAMealFavouriteStopsWhenThePendingSaveFails) {
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  TypeServings(window, 0, "");
  Prompter().AnswerCaption("OK");
  QTest::mouseClick(window->cmdSaveMealFavorite(), Qt::LeftButton);
  EXPECT_EQ(Prompter().mMessages, QStringList{"Please specify a valid Serving Size."});
  EXPECT_TRUE(Prompter().mInputRequests.empty());

  // Saved first, then built from what was saved.
  TypeServings(window, 0, "2");
  Prompter().AnswerCaption("OK");
  Prompter().AnswerInput("Two apples");
  QTest::mouseClick(window->cmdSaveMealFavorite(), Qt::LeftButton);
  EXPECT_EQ(ColumnValues(mDb.Connection(), "SELECT NumberOfServings FROM MealFavoriteItem"), QVariantList{2.0});
  EXPECT_FALSE(window->IsFormChanged());
}

TEST_F(MealsFavorites, SearchingRenamingDeletingAndUsingMealFavourites) {
  Exec(R"sql(
    INSERT INTO MealFavoriteItem (MealFavoriteName, FoodID, GramWeight, Measure, NumberOfServings, MeasureID)
      VALUES ('Chicken Salad Lunch', 102, 50, 'cup', 2, 5), ('Chicken Salad Lunch', 100, 182, 'medium', 1, 6),
             ('Salad with chicken', 100, 182, 'medium', 1, NULL), ('Chicken Soup', 101, 173, 'medium', 1, NULL);
  )sql");
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  window->tabLibrary()->SetValue(3);
  WaitForMealFavorites(window);
  ListBoxKX* list = window->cnMealFavorites();
  EXPECT_EQ(Listed(window), QStringList({"Chicken Salad Lunch", "Chicken Soup", "Salad with chicken"}));
  EXPECT_FALSE(window->cmdMealFavorite()->isEnabled());
  EXPECT_FALSE(window->cmdRenameMealFavorite()->isEnabled());
  EXPECT_FALSE(window->cmdDeleteMealFavorites()->isEnabled());

  QTest::keyClicks(window->cnMealSearch(), "chick sal");
  WaitForMealFavorites(window);
  EXPECT_EQ(Listed(window), QStringList({"Chicken Salad Lunch", "Salad with chicken"}));
  EXPECT_EQ(list->ListIndex(), -1);
  window->cnMealSearch()->SetText("CHICK");
  WaitForMealFavorites(window);
  EXPECT_EQ(list->ListIndex(), 0);
  EXPECT_TRUE(window->cmdRenameMealFavorite()->isEnabled());

  // Renaming: blanks around the same name change nothing; letter case does.
  Prompter().AnswerInput("  Chicken Salad Lunch ");
  QTest::mouseClick(window->cmdRenameMealFavorite(), Qt::LeftButton);
  EXPECT_EQ(MealFavoriteNames(), QStringList({"Chicken Salad Lunch", "Chicken Soup", "Salad with chicken"}));
  ASSERT_EQ(Prompter().mInputRequests.size(), 1u);
  EXPECT_EQ(Prompter().mInputRequests[0].mTitle, "Rename Favorite Meal");
  EXPECT_EQ(Prompter().mInputRequests[0].mInitialValue, "Chicken Salad Lunch");
  Prompter().AnswerInput("Chicken Soup");
  QTest::mouseClick(window->cmdRenameMealFavorite(), Qt::LeftButton);
  EXPECT_EQ(Prompter().mMessages, QStringList{"You must enter a unique name."});
  Prompter().AnswerInput("chicken salad lunch");
  QTest::mouseClick(window->cmdRenameMealFavorite(), Qt::LeftButton);
  EXPECT_EQ(list->Cell(0, 0), "chicken salad lunch");
  EXPECT_EQ(MealFavoriteNames(), QStringList({"Chicken Soup", "Salad with chicken", "chicken salad lunch"}));

  // Using it: Ann's breakfast on 15 March becomes the favourite's two foods.
  QTest::mouseClick(window->cmdMealFavorite(), Qt::LeftButton);
  EXPECT_EQ(Stored().mid(2, 3), QStringList({"2024-03-15 0 100 1.0 182.0 medium", "2024-03-15 0 102 2.0 50.0 cup",
                                             "2024-03-15 2 101 2.0 173.0 medium"}));
  EXPECT_EQ(GridRows(window).size(), 2);
  EXPECT_FALSE(window->IsFormChanged());

  // Deleting asks, naming it; Cancel keeps it.
  Prompter().AnswerCaption("Cancel");
  QTest::mouseClick(window->cmdDeleteMealFavorites(), Qt::LeftButton);
  ASSERT_EQ(Prompter().mQuestions.size(), 1u);
  EXPECT_EQ(Prompter().mQuestions[0].mMessage,
            "Do you wish to delete the following favorite meal: chicken salad lunch?");
  Prompter().AnswerCaption("OK");
  QTest::mouseClick(window->cmdDeleteMealFavorites(), Qt::LeftButton);
  EXPECT_EQ(Listed(window), QStringList({"Chicken Soup", "Salad with chicken"}));
  EXPECT_EQ(MealFavoriteNames(), QStringList({"Chicken Soup", "Salad with chicken"}));
}

TEST_F(MealsFavorites, SelectedFavouritesGoIntoTheirOwnMeals) {
  AddAppleFavorite();
  Exec(
      "INSERT INTO Favorite (UserId, FoodID, GramWeight, Measure, Breakfast, AMSnack, Lunch, PMSnack, Dinner, "
      "EveSnack) VALUES (1, 102, 50, 'cup', 0, 0, 0, 0, 1, 0)");
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  window->tabLibrary()->SetValue(2);
  Listbox* list = window->grdFavorites();
  // Apple under Dinner and Oats under Dinner: both to dinner, ending there
  // with the last row's servings open.
  ClickFavorite(window, RowOf(list, "100", "4"));
  ClickFavorite(window, RowOf(list, "102", "4"), Qt::ControlModifier);
  QTest::mouseClick(window->cmdAdd2(), Qt::LeftButton);
  EXPECT_EQ(window->MealCode(), basMain::MealCodeEnum::Dinner);
  ASSERT_EQ(GridRows(window).size(), 2);
  EXPECT_EQ(GridRows(window)[0].section('|', 0, 2), "Apple|100.00|medium");
  EXPECT_EQ(GridRows(window)[1].section('|', 0, 2), "Oats|100.00|cup");
  EXPECT_TRUE(window->grdMeals()->IsEditing());
  EXPECT_TRUE(window->IsFormChanged());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

  // A Breakfast favourite and a Dinner one: each into its own meal. Breakfast
  // already holds the apple, which is refused; the oats still show.
  Exec("DELETE FROM MealItem");
  window->Undo();
  ClickFavorite(window, RowOf(list, "100", "0"));
  ClickFavorite(window, RowOf(list, "102", "4"), Qt::ControlModifier);
  Prompter().mMessages.clear();
  window->AddSelectedFavoriteToMeal();
  EXPECT_EQ(window->MealCode(), basMain::MealCodeEnum::Dinner);
  EXPECT_EQ(GridRows(window).size(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTest::mouseClick(window->optBreakfast(), Qt::LeftButton);
  EXPECT_EQ(GridRows(window).value(0).section('|', 0, 0), "Apple");
}

TEST_F(MealsFavorites, ContextMenuDoubleClickAndDropAddToMeals) {
  AddAppleFavorite();
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  window->tabLibrary()->SetValue(2);
  Listbox* list = window->grdFavorites();
  MenuItem base;
  ASSERT_TRUE(list->ConstructContextualMenu(&base, 5, 5));
  // "Add To Lunch" on the Breakfast apple: lunch shown with the apple added;
  // the favourite keeps its meals.
  ClickFavorite(window, RowOf(list, "100", "0"));
  EXPECT_TRUE(list->ContextualMenuAction(base.Item(6)));
  EXPECT_EQ(window->MealCode(), basMain::MealCodeEnum::Lunch);
  EXPECT_EQ(GridRows(window).size(), 2);
  EXPECT_EQ(StoredFavorites(), QStringList{"1 100 182.0 medium 100010"});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

  // A double-click on the Dinner apple switches to dinner and adds it.
  const QPoint dinner = CellCentre(list, RowOf(list, "100", "4"), 2);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, dinner);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, dinner);
  EXPECT_EQ(window->MealCode(), basMain::MealCodeEnum::Dinner);
  ASSERT_EQ(GridRows(window).size(), 1);
  EXPECT_TRUE(window->grdMeals()->IsEditing());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

  // A drop of favourites adds the selection; the apple is there already.
  DragItem drag;
  ASSERT_TRUE(list->DragRow(drag, 0));
  EXPECT_EQ(drag.Text, "1");
  emit window->grdMeals()->DropObject(drag, 1);
  EXPECT_EQ(GridRows(window).size(), 1);
  EXPECT_EQ(Prompter().mMessages,
            QStringList{"You cannot add a duplicate item to the meal. Increase the number of servings instead."});
}

TEST_F(MealsFavorites, AMealFavoriteDeletedInManageMealFavoritesLeavesThePlannersListAtOnce) {
  Exec(R"sql(
    INSERT INTO MealFavoriteItem (MealFavoriteName, FoodID, GramWeight, Measure, NumberOfServings, MeasureID)
      VALUES ('Fruit plate', 100, 182, 'medium', 1, 6), ('Oat bowl', 102, 50, 'cup', 2, 5);
  )sql");
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  WaitForMealFavorites(window);
  ASSERT_EQ(Listed(window), QStringList({"Fruit plate", "Oat bowl"}));

  // Manage Meal Favorites as the menu shows it, over the open planner.
  const bool shown =
      WithModal<frmMealFavorites>([] { Features::NewfrmMealFavorites()->ShowModal(); },
                                  [&](frmMealFavorites* manage) {
                                    Listbox* list = manage->lstMealFavorites();
                                    ASSERT_EQ(list->ListCount(), 2);
                                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellCentre(list, 0, 0));
                                    Prompter().AnswerCaption("OK");
                                    QTest::mouseClick(manage->cmdDelete(), Qt::LeftButton);
                                    EXPECT_EQ(list->ListCount(), 1);
                                    manage->Close();
                                  });
  ASSERT_TRUE(shown);
  WaitForMealFavorites(window);
  EXPECT_EQ(Listed(window), QStringList{"Oat bowl"}) << "the deleted favourite is no longer offered";
  EXPECT_EQ(MealFavoriteNames(), QStringList{"Oat bowl"});

  // One gone without a word to the planner is not put into the meal: the
  // user is told and the list read again.
  Exec("DELETE FROM MealFavoriteItem WHERE MealFavoriteName = 'Oat bowl'");
  window->cnMealFavorites()->SetListIndex(0);
  const QStringList before = Stored();
  QTest::mouseClick(window->cmdMealFavorite(), Qt::LeftButton);
  EXPECT_EQ(Prompter().mMessages, QStringList{"The favorite meal \"Oat bowl\" is no longer saved."});
  Prompter().mMessages.clear();
  EXPECT_EQ(Stored(), before);
  WaitForMealFavorites(window);
  EXPECT_TRUE(Listed(window).isEmpty());

  // Saved in the planner, a favourite joins the list.
  Prompter().AnswerInput("Apple breakfast");
  QTest::mouseClick(window->cmdSaveMealFavorite(), Qt::LeftButton);
  WaitForMealFavorites(window);
  EXPECT_EQ(Listed(window), QStringList{"Apple breakfast"});
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join('|').toStdString();
}
