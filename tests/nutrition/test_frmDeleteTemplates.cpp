#include "MealTemplateFixture.h"

#include "framework/gui/Label.h"
#include "framework/gui/Listbox.h"
#include "nutrition/TemplateDeletion.h"
#include "nutrition/gui/frmDeleteTemplates.h"
#include "ui/xPushButton.h"

namespace {

// The Delete Templates window as the File menu opens it: the script runs in
// it, and the answer is what the menu's call answered.
class DeleteTemplates : public MealTemplateFixture {
protected:
  bool Run(const std::function<void(frmDeleteTemplates*)>& script) {
    bool answer = false;
    EXPECT_TRUE(
        WithModal<frmDeleteTemplates>([&] { answer = frmDeleteTemplates::UserDeleteTemplates(mDb.Db()); }, script));
    return answer;
  }

  // Picks rows with the mouse, the later ones with Ctrl held as the user adds them.
  static void Pick(Listbox* list, std::initializer_list<int> rows) {
    bool first = true;
    for (int row : rows) {
      const QRect cell = list->visualRect(list->model()->index(row, 0));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier, cell.center());
      first = false;
    }
  }
  static QStringList Rows(const Listbox* list) {
    QStringList rows;
    for (qint64 row = 0; row < list->ListCount(); ++row) rows << list->Cell(row, 0);
    return rows;
  }

  // Rows left of a client or template in the tables a deletion empties.
  qint64 RowsOf(int userID) const {
    qint64 rows = 0;
    for (const QString& table : ClientTables()) rows += CommittedRows(table, userID);
    return rows;
  }
  static QString LastQuestion() {
    return Prompter().mQuestions.empty() ? QString() : Prompter().mQuestions.back().mMessage;
  }

  const QString kBackupName = QStringLiteral("AL Delete Template Backup 2024-03-07 14-05-09.rsd");
};

const QString kConfirm = QStringLiteral("Are you sure you want to delete the selected templates?");
const QString kNoBackup =
    QStringLiteral("No backup copy of the database could be made. Delete the selected templates anyway?");

}  // namespace

TEST_F(DeleteTemplates, ListsTheTemplatesByNameAndEnablesDeleteWithASelection) {
  EXPECT_FALSE(Run([](frmDeleteTemplates* window) {
    EXPECT_EQ(window->Title(), "Delete Templates");
    EXPECT_EQ(window->Width(), 500);
    EXPECT_EQ(window->Height(), 500);
    EXPECT_EQ(window->MinWidth(), 500);
    EXPECT_EQ(window->MinHeight(), 300);
    EXPECT_EQ(window->Frame(), Window::FrameMovableModal);
    EXPECT_TRUE(window->HasCloseButton());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(window->cnList()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(window->cnCancel()->Default());
    EXPECT_FALSE(window->cnDelete()->Default());
    EXPECT_EQ(window->Label1()->Text(),
              "Select the templates you wish to delete and click the \"Delete\" button below. Click \"Cancel\" if "
              "you don't want to delete any templates.");
    // Equal last names by first name; no blank before a name without a first name.
    EXPECT_EQ(Rows(window->cnList()), (QStringList{"Gain", "2000 Template", "Lose Template"}));
    EXPECT_EQ(window->cnList()->RowTag(0).toLongLong(), 4);
    EXPECT_EQ(window->cnList()->RowTag(1).toLongLong(), 5);
    EXPECT_EQ(window->cnList()->RowTag(2).toLongLong(), 3);
    EXPECT_FALSE(window->cnDelete()->isEnabled());
    Pick(window->cnList(), {0, 2});
    EXPECT_EQ(window->cnList()->SelCount(), 2);
    EXPECT_TRUE(window->cnDelete()->isEnabled());
    Pick(window->cnList(), {});
    // Growing the window grows the list; the buttons keep to the bottom right.
    const QRect list = window->cnList()->geometry();
    window->SetWidth(600);
    window->SetHeight(560);
    EXPECT_EQ(window->cnList()->geometry(), list.adjusted(0, 0, 100, 60));
    EXPECT_EQ(window->cnDelete()->geometry(), QRect(480, 520, 100, 24));
    EXPECT_EQ(window->cnCancel()->geometry(), QRect(370, 520, 100, 24));
    // Return presses Cancel: nothing is deleted.
    QTest::keyClick(window->cnList(), Qt::Key_Return);
    EXPECT_TRUE(window->IsClosing() || !window->isVisible());
  }));
  EXPECT_EQ(Count("select count(*) from [User] where Master <> 0"), 3);
  EXPECT_TRUE(Backups().isEmpty());
  EXPECT_TRUE(Prompter().mQuestions.empty());
}

TEST_F(DeleteTemplates, NoAtTheConfirmationWritesNothingMakesNoBackupAndKeepsTheSelection) {
  EXPECT_FALSE(Run([&](frmDeleteTemplates* window) {
    Pick(window->cnList(), {0, 1, 2});
    Prompter().AnswerCaption("No");
    QTest::mouseClick(window->cnDelete(), Qt::LeftButton);
    EXPECT_EQ(LastQuestion(), kConfirm);
    EXPECT_EQ(Prompter().mQuestions.back().mDefaultButton, "No");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->cnList()->SelCount(), 3);
  }));
  EXPECT_EQ(Count("select count(*) from [User] where Master <> 0"), 3);
  EXPECT_TRUE(Backups().isEmpty());
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(DeleteTemplates, OneFailingTemplateIsReportedAndTheOthersAreDeletedAfterOneBackup) {
  // Template 5 ("2000 Template", the second row) cannot lose its meals.
  Exec(R"sql(
    CREATE TRIGGER keep_template_meals BEFORE DELETE ON MealItem WHEN old.UserID = 5
      BEGIN SELECT RAISE(ABORT, 'meals are kept'); END;
  )sql");
  const qint64 rowsOf5 = RowsOf(5);
  EXPECT_TRUE(Run([&](frmDeleteTemplates* window) {
    Pick(window->cnList(), {0, 1, 2});
    Prompter().AnswerCaption("Yes");
    QTest::mouseClick(window->cnDelete(), Qt::LeftButton);
  }));
  const QStringList shown = Shown();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].startsWith("The template 2000 Template could not be deleted due to an error.\r\n"));
  EXPECT_TRUE(shown[0].endsWith("\r\nmeals are kept\r\n")) << shown[0].toStdString();
  EXPECT_EQ(shown[0].count("\r\n"), 3);
  EXPECT_EQ(shown[1], "Some templates could not be deleted due to the reported errors.");

  EXPECT_EQ(RowsOf(4), 0);
  EXPECT_EQ(RowsOf(3), 0);
  EXPECT_EQ(RowsOf(5), rowsOf5) << "the failed template is kept whole";
  EXPECT_EQ(CommittedRows("User", 1) + CommittedRows("User", 2), 2) << "clients are not templates";
  EXPECT_EQ(CommittedRows("MealItem", 1), 1);

  // One copy, named by the rule, made before the first deletion.
  EXPECT_EQ(Backups(), QStringList{kBackupName});
  EXPECT_EQ(ValueInFile(QDir(mDb.Folder()).filePath(kBackupName), "select count(*) from [User] where Master <> 0")
                .toLongLong(),
            3);
}

TEST_F(DeleteTemplates, DeletingEverySelectedTemplateSaysSoAndAnswersTrue) {
  EXPECT_TRUE(Run([&](frmDeleteTemplates* window) {
    Pick(window->cnList(), {1});
    Prompter().AnswerCaption("Yes");
    QTest::mouseClick(window->cnDelete(), Qt::LeftButton);
  }));
  EXPECT_EQ(Shown(), QStringList{"The selected templates have been deleted."});
  EXPECT_EQ(RowsOf(5), 0);
  EXPECT_GT(RowsOf(3), 0);
  EXPECT_GT(RowsOf(4), 0);
  EXPECT_EQ(Backups(), QStringList{kBackupName});
}

TEST_F(DeleteTemplates, WithoutABackupTheUserDecidesAndNoDeletesNothing) {
  // A folder in the copy's place: no backup can be made.
  ASSERT_TRUE(QDir(mDb.Folder()).mkdir(kBackupName));
  for (const char* answer : {"No", "Yes"}) {
    SCOPED_TRACE(answer);
    const bool yes = QString(answer) == "Yes";
    EXPECT_EQ(Run([&](frmDeleteTemplates* window) {
                Pick(window->cnList(), {2});
                Prompter().AnswerCaption("Yes");
                Prompter().AnswerCaption(answer);
                QTest::mouseClick(window->cnDelete(), Qt::LeftButton);
                EXPECT_EQ(LastQuestion(), kNoBackup);
                EXPECT_EQ(Prompter().mQuestions.back().mDefaultButton, "No");
                EXPECT_EQ(window->isVisible(), !yes);
              }),
              yes);
    EXPECT_EQ(RowsOf(3) == 0, yes);
    EXPECT_EQ(Shown(), yes ? QStringList{"The selected templates have been deleted."} : QStringList{});
  }
  EXPECT_GT(RowsOf(4), 0);
}

TEST_F(DeleteTemplates, AClientWindowThatDeclinesToCloseBlocksTheTool) {
  OpenChangedProfile();
  Prompter().Answer(UserPrompt::Button::Cancel);
  EXPECT_FALSE(frmDeleteTemplates::UserDeleteTemplates(mDb.Db()));
  EXPECT_EQ(Shown(), QStringList{"You must close the currently open user before you can delete templates."});
  EXPECT_EQ(Windows::Count(), 1) << "only the profile";
}

TEST_F(DeleteTemplates, DeleteWithNothingSelectedAsksToSelect) {
  const TemplateDeletion::Outcome outcome = TemplateDeletion::DeleteSelected(mDb.Db(), {});
  EXPECT_FALSE(outcome.Finished);
  EXPECT_FALSE(outcome.Deleted);
  EXPECT_EQ(Shown(), QStringList{"You must select one or more templates to delete."});
  EXPECT_TRUE(Prompter().mQuestions.empty());
  EXPECT_TRUE(Backups().isEmpty());
}

TEST_F(DeleteTemplates, WithoutADatabaseTheListIsEmpty) {
  clsDatabase none;
  EXPECT_TRUE(TemplateDeletion::Templates(none).isEmpty());
  EXPECT_EQ(TemplateDeletion::Templates(mDb.Db()).size(), 3);
}
