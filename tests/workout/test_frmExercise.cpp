#include "app/basMain.h"
#include "app/gui/basMain_Windows.h"
#include "clients/clsUser.h"
#include "core/DateExt.h"
#include "fitness/clsUserExercises.h"
#include "fitness/gui/frmEditExercise.h"
#include "fitness/gui/frmExercise.h"
#include "framework/Clock.h"
#include "framework/Timer.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/TabPanel.h"
#include "framework/gui/TextField.h"
#include "support/ScriptedPrompter.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "ui/Calendar.h"
#include "ui/ListBoxKX.h"
#include "ui/ListBox_DelayedEditCell.h"
#include "ui/WindowFixture.h"
#include "ui/xPushButton.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

// The workout log over a real database file on Friday 15 March 2024:
// client 1 Ann Lee with Curl sets 1 and 2 and Press set 1 (arms) that day
// and a row on 10 March; template 3. Library: Curl 12 and Press 13
// (weights), Rowing 20 (cardio).
class WorkoutLog : public WindowFixture {
protected:
  WorkoutLog() : mToday(QDateTime(QDate(2024, 3, 15), QTime(10, 0))) {}

  void SetUp() override {
    WindowFixture::SetUp();
    RunSql(mDb.Connection(), R"sql(
      DELETE FROM Exercise;
      INSERT INTO [User] (UserID, FirstName, LastName, Gender, BirthDate, Weight, BodyFatPctGoal, Master)
        VALUES (1, 'Ann', 'Lee', 1, '1980-02-01 00:00:00', 150, 0, 0),
               (3, 'Template', '1800', 0, NULL, 0, 0, 1);
      INSERT INTO Exercise (ExerciseID, ExerciseName, ExerciseType, TransferID)
        VALUES (12, 'Curl', 0, ''), (13, 'Press', 0, ''), (20, 'Rowing', 1, '');
      INSERT INTO UserExercise (UserID, ExerciseDate, ExerciseCode, ExerciseID, Sets, Reps, Weight, Goal)
        VALUES (1, '2024-03-15 00:00:00', 1, 12, 1, 8, 20, 25), (1, '2024-03-15 00:00:00', 1, 12, 2, 6, 22, 25),
               (1, '2024-03-15 00:00:00', 1, 13, 1, 10, 40, 45), (1, '2024-03-10 00:00:00', 1, 13, 1, 9, 40, 45);
    )sql");
  }

  frmExercise* Open(qint32 userId = 1) {
    auto client = std::make_shared<clsUser>();
    client->GetUser(userId);
    basMain::SetUser(client);
    basMain::OpenfrmExercise();
    auto* window = qobject_cast<frmExercise*>(QApplication::activeWindow());
    for (Window* open : Windows::FrontToBack()) {
      if (auto* found = qobject_cast<frmExercise*>(open)) window = found;
    }
    if (window == nullptr) return nullptr;
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
  }

  static QStringList Rows(const Listbox* grid) {
    QStringList rows;
    for (qint64 row = 0; row < grid->ListCount(); ++row) {
      QStringList cells;
      for (qint64 column = 1; column < 6; ++column) cells << grid->Cell(row, column);
      rows << cells.join(u'|');
    }
    return rows;
  }

  QVariantList Stored() {
    return ColumnValues(mDb.Connection(),
                        "select ExerciseID || ':' || Sets || ':' || Reps || ':' || Weight from UserExercise where "
                        "UserID = 1 and ExerciseDate like '2024-03-15%' order by UserExerciseID");
  }

  static QPoint CellCentre(const Listbox* list, qint64 row, qint64 column) {
    return list->visualItemRect(list->item(int(row), int(column))).center();
  }

  static QLineEdit* OpenEditor(Listbox* grid) {
    QLineEdit* editor = nullptr;
    (void)QTest::qWaitFor([&] {
      editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      return editor != nullptr && grid->IsEditing();
    });
    return editor;
  }

  TempDatabase mDb;
  Clock::FixedNow mToday;
};

TEST_F(WorkoutLog, TypedRepsAndWeightAreSaved) {
  frmExercise* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Title(), QStringLiteral("Exercise - Ann Lee"));
  ListBox_DelayedEditCell* grid = window->grdWeights();
  ASSERT_EQ(Rows(grid), QStringList({"Curl|1|8|20.00|25.00", "Curl|2|6|22.00|25.00", "Press|1|10|40.00|45.00"}));

  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 0, 3));
  QLineEdit* editor = OpenEditor(grid);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "12");
  QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
  editor = OpenEditor(grid);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "17.5");
  QTest::keyClick(window->windowHandle(), Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return !grid->IsEditing(); }));
  EXPECT_EQ(Rows(grid).value(0), QStringLiteral("Curl|1|12|17.50|25.00"));
  EXPECT_TRUE(window->CanSave());

  window->Save();
  EXPECT_EQ(Stored(), QVariantList({"12:1:12:17.5", "12:2:6:22.0", "13:1:10:40.0"}));
  EXPECT_FALSE(window->CanSave());

  QImage picture = window->grab().toImage();
  picture.save(QStringLiteral("/tmp/frmExercise.png"));
}

TEST_F(WorkoutLog, InsertSetAddsTheNextSetOfTheSelectedExerciseLast) {
  frmExercise* window = Open();
  ASSERT_NE(window, nullptr);
  ListBox_DelayedEditCell* grid = window->grdWeights();
  grid->SetListIndex(1);
  QTest::mouseClick(window->cmdInsertSet(), Qt::LeftButton);
  EXPECT_EQ(Rows(grid), QStringList({"Curl|1|8|20.00|25.00", "Curl|2|6|22.00|25.00", "Press|1|10|40.00|45.00",
                                     "Curl|3|0|0.00|0.00"}));
  QLineEdit* editor = OpenEditor(grid);
  ASSERT_NE(editor, nullptr);
  qint64 row = -1, column = -1;
  EXPECT_TRUE(grid->IsEditing(&row, &column));
  EXPECT_EQ(row, 3);
  EXPECT_EQ(column, 3);
  EXPECT_TRUE(window->CanSave());
}

TEST_F(WorkoutLog, TheFirstBadCellIsReportedAndOpened) {
  frmExercise* window = Open();
  ASSERT_NE(window, nullptr);
  struct Case {
    bool cardio;
    qint64 column;
    const char* text;
    const char* message;  // empty: the cell passes
  };
  const Case cases[] = {
      {true, 5, "0", ""},
      {true, 5, "999.5", "Please specify a valid Heart Rate between 1 and 999."},
      {true, 5, "1000", "Please specify a valid Heart Rate between 1 and 999."},
      {false, 3, "-2", "Please specify a valid Reps Value."},
      {false, 3, "3.9", "Please specify a valid Reps Value."},
      {false, 3, "abc", "Please specify a valid Reps Value."},
  };
  for (const Case& c : cases) {
    window->tabExercise()->SetValue(c.cardio ? 1 : 0);
    Listbox* grid = c.cardio ? window->grdCardio() : static_cast<Listbox*>(window->grdWeights());
    if (c.cardio && grid->ListCount() == 0) {
      ASSERT_TRUE(window->AddToExercise("Rowing", basMain::ExerciseTypeEnum::Cardio, 20,
                                        basMain::ExerciseCodeEnum::Cardio, 0, true));
      QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
      ASSERT_TRUE(WaitFor([&] { return !grid->IsEditing(); }));
    }
    grid->SetCell(1 - (c.cardio ? 1 : 0), c.column, QString::fromLatin1(c.text));
    Prompter().mMessages.clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 0, 1));
    if (*c.message == 0) {
      EXPECT_TRUE(Prompter().mMessages.isEmpty()) << c.text;
    } else {
      EXPECT_EQ(Prompter().mMessages, QStringList{QString::fromLatin1(c.message)}) << c.text;
      ASSERT_TRUE(WaitFor([&] { return grid->IsEditing(); })) << c.text;
      qint64 row = -1, column = -1;
      grid->IsEditing(&row, &column);
      EXPECT_EQ(column, c.column) << c.text;
      QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
      ASSERT_TRUE(WaitFor([&] { return !grid->IsEditing(); }));
    }
    window->Undo();
  }
}

TEST_F(WorkoutLog, ADateChangeWithEditsAsksAndCancelKeepsTheDay) {
  frmExercise* window = Open();
  ASSERT_NE(window, nullptr);
  window->grdWeights()->SetListIndex(0);
  QTest::mouseClick(window->cmdInsertSet(), Qt::LeftButton);
  // The new set's Reps cell opens once the click has been handled.
  ASSERT_TRUE(WaitFor([&] { return window->grdWeights()->IsEditing(); }));
  QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
  ASSERT_TRUE(WaitFor([&] { return !window->grdWeights()->IsEditing(); }));
  ASSERT_TRUE(window->CanSave());

  Prompter().Answer(UserPrompt::Button::Cancel);
  window->cboMonth()->setFocus();
  QTest::keyClick(window->windowHandle(), Qt::Key_Up);  // February
  ASSERT_EQ(Prompter().mQuestions.size(), 1u);
  EXPECT_EQ(Prompter().mQuestions[0].mMessage, QStringLiteral("Do you wish to save changes?"));
  EXPECT_EQ(window->cboMonth()->Text(), QStringLiteral("March"));
  EXPECT_EQ(window->SelectedDate(), NullableDate(QDate(2024, 3, 15)));
  EXPECT_EQ(window->grdWeights()->ListCount(), 4);
  EXPECT_TRUE(window->CanSave());

  // No drops the edits and shows the chosen day.
  Prompter().Answer(UserPrompt::Button::Alternate);
  QTest::keyClick(window->windowHandle(), Qt::Key_Up);
  EXPECT_EQ(window->SelectedDate(), NullableDate(QDate(2024, 2, 15)));
  EXPECT_EQ(window->grdWeights()->ListCount(), 0);
  EXPECT_FALSE(window->CanSave());
  EXPECT_EQ(Stored().size(), 3);
}

TEST_F(WorkoutLog, ATemplateHidesTheButtonsThatChangeTheDay) {
  frmExercise* window = Open(3);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->cmdInsertSet()->isVisible());
  EXPECT_FALSE(window->cmdRemove()->isVisible());
  EXPECT_FALSE(window->cmdAddExercise()->isVisibleTo(window));
  EXPECT_TRUE(window->cmdClose()->isVisible());
  EXPECT_FALSE(window->CanSave());
}

TEST_F(WorkoutLog, TheLibraryListsTheShownKindAndAddsItsSelectedExerciseOnce) {
  frmExercise* window = Open();
  ASSERT_NE(window, nullptr);
  basMain::OpenfrmExercise();  // a second request raises the open window
  int open = 0;
  for (Window* any : Windows::FrontToBack()) open += qobject_cast<frmExercise*>(any) != nullptr;
  EXPECT_EQ(open, 1);

  window->tabLibrary()->SetValue(1);
  ListBoxKX* library = window->grdExerciseList();
  QTest::keyClicks(window->txtSearchExercises(), "cu");
  ASSERT_TRUE(WaitFor([&] { return library->ListCount() == 1; }));
  EXPECT_EQ(library->Cell(0, 1), QStringLiteral("Curl"));
  EXPECT_EQ(library->ListIndex(), 0);

  // Curl set 1 is held in this area already.
  QTest::mouseClick(window->cmdAddExercise(), Qt::LeftButton);
  EXPECT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_EQ(window->grdWeights()->ListCount(), 3);
  EXPECT_FALSE(window->CanSave());

  window->txtSearchExercises()->SetText(QString());
  window->tabExercise()->SetValue(1);
  ASSERT_TRUE(WaitFor([&] { return library->ListCount() == 1 && library->Cell(0, 1) == QStringLiteral("Rowing"); }));
  library->SetListIndex(0);
  QTest::mouseClick(window->cmdAddExercise(), Qt::LeftButton);
  EXPECT_EQ(Rows(window->grdCardio()), QStringList{"Rowing|0.00|0.00|0.00|0"});
  ASSERT_TRUE(WaitFor([&] { return window->grdCardio()->IsEditing(); }));
  QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
  EXPECT_TRUE(window->CanSave());
  QTest::mouseClick(window->cmdAddExercise(), Qt::LeftButton);
  EXPECT_EQ(window->grdCardio()->ListCount(), 1);
  EXPECT_EQ(Prompter().mMessages.size(), 2);

  window->tabLibrary()->SetValue(1);
  window->grab().toImage().save(QStringLiteral("/tmp/frmExercise_library.png"));
}

TEST_F(WorkoutLog, RemoveRenumbersTheSetsAndDeleteTakesTheStoredDay) {
  frmExercise* window = Open();
  ASSERT_NE(window, nullptr);
  ListBox_DelayedEditCell* grid = window->grdWeights();
  QTest::mouseClick(window->cmdRemove(), Qt::LeftButton);  // no row selected: nothing
  EXPECT_FALSE(window->CanSave());
  grid->SetListIndex(0);
  QTest::mouseClick(window->cmdRemove(), Qt::LeftButton);
  EXPECT_EQ(Rows(grid), QStringList({"Curl|1|6|22.00|25.00", "Press|1|10|40.00|45.00"}));
  EXPECT_EQ(grid->ListIndex(), -1);
  EXPECT_TRUE(window->CanSave());
  EXPECT_FALSE(window->CanDelete());

  window->Undo();
  EXPECT_EQ(grid->ListCount(), 3);
  EXPECT_TRUE(window->CanDelete());
  Prompter().Answer(UserPrompt::Button::Default);
  window->Delete();
  ASSERT_EQ(Prompter().mQuestions.size(), 1u);
  EXPECT_EQ(Prompter().mQuestions[0].mMessage, QStringLiteral("This will permanently delete the exercises for date ") +
                                                   DateExt::ShortDateFullYear(NullableDate(QDate(2024, 3, 15))) +
                                                   QStringLiteral(". Do you wish to continue?"));
  EXPECT_TRUE(Stored().isEmpty());
  EXPECT_EQ(grid->ListCount(), 0);
  EXPECT_EQ(window->grdDate()->ListCount(), 1);
  EXPECT_FALSE(window->CanDelete());
}

TEST_F(WorkoutLog, DatabaseFailuresAreShownAndASaveThatFailsKeepsTheEdits) {
  frmExercise* window = Open();
  ASSERT_NE(window, nullptr);
  window->grdWeights()->SetListIndex(0);
  QTest::mouseClick(window->cmdInsertSet(), Qt::LeftButton);
  // The new set's Reps cell opens once the click has been handled.
  ASSERT_TRUE(WaitFor([&] { return window->grdWeights()->IsEditing(); }));
  QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
  ASSERT_TRUE(WaitFor([&] { return !window->grdWeights()->IsEditing(); }));
  RunSql(mDb.Connection(),
         "create trigger NoFourth before insert on UserExercise when new.Sets = 3 "
         "begin select raise(abort, 'refused'); end");
  Prompter().mMessages.clear();
  window->Save();
  EXPECT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(Prompter().mMessages.value(0).contains(QStringLiteral("refused")));
  EXPECT_TRUE(window->CanSave());
  EXPECT_EQ(window->grdWeights()->ListCount(), 4);
  EXPECT_EQ(Stored().size(), 3);

  // A library that cannot be read is reported where the tab changes.
  RunSql(mDb.Connection(), "drop table Exercise");
  Prompter().mMessages.clear();
  window->tabExercise()->SetValue(1);
  EXPECT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(WorkoutLog, TheEntryDialogRefusesEmptyAndTakenNamesAndStoresANewOne) {
  SetClient(false);
  auto* dialog = new frmEditExercise(true, basMain::ExerciseTypeEnum::Cardio);
  dialog->Show();
  EXPECT_EQ(dialog->cboExerciseType()->Text(), QStringLiteral("Cardio"));
  for (const char* name : {"  ", "rowing"}) {
    dialog->txtExerciseName()->SetText(QString::fromLatin1(name));
    Prompter().mMessages.clear();
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    EXPECT_EQ(Prompter().mMessages.size(), 1) << name;
    EXPECT_TRUE(dialog->isVisible()) << name;
  }
  dialog->txtExerciseName()->SetText(QStringLiteral("Jump rope"));
  QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
  EXPECT_EQ(mDb.CommittedValue("select ExerciseID || ExerciseType from Exercise where ExerciseName = 'Jump rope'"),
            QVariant("-11"));
}

}  // namespace
