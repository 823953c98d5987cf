#pragma once

#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "clients/clsUser.h"
#include "framework/Clock.h"
#include "framework/gui/DateControl.h"
#include "framework/gui/Label.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/TextField.h"
#include "meals/gui/MealPlanningWindows.h"
#include "support/ModalScript.h"
#include "support/ScriptedPrompter.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "ui/WindowFixture.h"

#include <QTest>

// The exchange dialogs over a real database file, on Friday 15 March 2024
// at 10:00, with client 1 (Ann Smith) current:
// - categories 10 "Fruit" (CategoryOrder 1) and 20 "Desserts" (2);
// - foods by name: -2 "100% juice" (Fruit, user food, glass), 102 "Apple pie"
//   (Desserts, slice), -1 "Apple sauce" (Fruit, user food, cup and gram(s)),
//   103 "Apricot" (Fruit, no measures), 101 "Baked apple" (Fruit, cup and
//   gram(s) last), 104 "Banana" (Fruit, each of 100 g), 105 "Plain_yogurt" (Desserts,
//   each);
// - Ann's meals on 12 March (Baked apple, Banana), 10 March (Baked apple,
//   Apple pie) and 15 March (Baked apple, Apple sauce); Bob Jones (client 2)
//   has Baked apple on 12 March.
class ExchangeFixture : public WindowFixture {
protected:
  ExchangeFixture() : mToday(QDateTime(QDate(2024, 3, 15), QTime(10, 0))) {}

  void SetUp() override {
    WindowFixture::SetUp();
    basMain::SetAppManager(&mManager);
    Exec(R"sql(
      INSERT INTO [User] (UserID, FirstName, LastName, Master) VALUES (1, 'Ann', 'Smith', 0), (2, 'Bob', 'Jones', 0);
      INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name)
        VALUES (20, 2, 5, 'Desserts'), (10, 1, 1, 'Fruit');
      INSERT INTO Food (FoodID, CategoryID, Name, Calories, Fat, Protein, Carbohydrates, ServingSize, Master)
        VALUES (101, 10, 'Baked apple', 90, 0.1, 0.3, 24, 100, 1),
               (102, 20, 'Apple pie', 265, 12, 2, 37, 100, 1),
               (103, 10, 'Apricot', 48, 0.4, 1.4, 11, 100, 1),
               (104, 10, 'Banana', 89, 0.3, 1.1, 23, 100, 1),
               (105, 20, 'Plain_yogurt', 61, 3.3, 3.5, 4.7, 100, 1),
               (-1, 10, 'Apple sauce', 100, 0.2, 0.4, 27, 1, 0),
               (-2, 10, '100% juice', 120, 0.5, 1.7, 26, 1, 0);
      INSERT INTO Measure (MeasureID, Description)
        VALUES (3, 'cup'), (9, 'gram(s)'), (30, 'each'), (40, 'slice'), (50, 'glass');
      INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight)
        VALUES (101, 9, 1), (101, 3, 242.5), (102, 40, 125), (104, 30, 100), (105, 30, 150),
               (-1, 3, 250), (-1, 9, 1), (-2, 50, 250);
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, MeasureID)
        VALUES (1, '2024-03-12 00:00:00', 0, 101, 242.5, 'cup', 1, 3),
               (1, '2024-03-12 00:00:00', 1, 104, 118, 'each', 1, 30),
               (1, '2024-03-10 00:00:00', 0, 101, 242.5, 'cup', 2, 3),
               (1, '2024-03-10 00:00:00', 4, 102, 125, 'slice', 1, 40),
               (1, '2024-03-15 00:00:00', 2, 101, 242.5, 'cup', 1, 3),
               (1, '2024-03-15 00:00:00', 2, -1, 250, 'cup', 1, 3),
               (2, '2024-03-12 00:00:00', 0, 101, 242.5, 'cup', 1, 3);
    )sql");
    mClient = std::make_shared<clsUser>();
    mClient->GetUser(mDb.Db(), 1);
    basMain::SetUser(mClient);
  }
  void TearDown() override {
    WindowFixture::TearDown();
    basMain::SetAppManager(nullptr);
  }

  void Exec(const QString& sql) { RunSql(mDb.Connection(), sql); }

  // The stored meal items, one line each: "client date meal food servings".
  QStringList Stored() {
    QStringList lines;
    for (const QVariant& line :
         ColumnValues(mDb.Connection(),
                      "SELECT UserID || ' ' || substr(MealDate, 1, 10) || ' ' || MealCode || ' ' || "
                      "FoodID || ' ' || NumberOfServings FROM MealItem "
                      "ORDER BY UserID, MealDate, MealCode, FoodID")) {
      lines << line.toString();
    }
    return lines;
  }

  // The texts of a column of a list, top to bottom.
  static QStringList Column(const Listbox* list, qint64 column) {
    QStringList cells;
    for (qint64 row = 0; row < list->ListCount(); ++row) cells << list->Cell(row, column);
    return cells;
  }

  // The rows of a popup, each "text=tag".
  static QStringList Rows(const PopupMenu* popup) {
    QStringList rows;
    for (qint64 row = 0; row < popup->ListCount(); ++row) {
      rows << popup->List(row) + u'=' + popup->RowTag(row).toString();
    }
    return rows;
  }

  // The centre of a row's name cell, in the list's viewport.
  static QPoint RowCentre(const Listbox* list, qint64 row) {
    return list->visualItemRect(list->item(int(row), 1)).center();
  }

  // Clicks a row as the user does.
  static void ClickRow(Listbox* list, qint64 row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, row));
  }

  // Replaces a field's text by typing.
  static void Type(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    if (!text.isEmpty()) QTest::keyClicks(field, text);
  }

  void Display(basMain::FoodDisplayTypeEnum type) { mManager.FoodDisplayType(type); }

  // The messages shown since the last call.
  static QStringList Shown() {
    const QStringList messages = Prompter().mMessages;
    Prompter().mMessages.clear();
    return messages;
  }

  static NullableDate Day(int year, int month, int day) { return NullableDate(QDate(year, month, day)); }

  Clock::FixedNow mToday;
  TempDatabase mDb;
  clsAppManager mManager;
  MealPlanningWindows mWindows;
  // The client whose meals the windows show.
  std::shared_ptr<clsUser> mClient;
};
