#include "ReportInfoScript.h"
#include "app/basMain.h"
#include "app/gui/Features.h"
#include "clients/clsUser.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/DateControl.h"
#include "framework/gui/Label.h"
#include "reports/ReportInfoRules.h"
#include "reports/clsReports.h"
#include "support/ScriptedPrompter.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "ui/WindowFixture.h"
#include "ui/xPushButton.h"

namespace {

// The options dialog as the report commands open it, over a builder whose
// period is 4 to 10 March 2024, for the client Doe, Jane.
class ReportOptionsDialog : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    auto client = std::make_shared<clsUser>();
    client->FirstName = "Jane";
    client->LastName = "Doe";
    basMain::SetUser(client);
    mBuilder.SetStartDate(At(2024, 3, 4, 9, 15));
    mBuilder.SetEndDate(At(2024, 3, 10, 9, 15));
  }

  // The dialog of the kind, shown modally with the script run on it.
  Features::ReportOptions Ask(qint64 kind, const std::function<void(frmReportInfo*)>& script) {
    Features::ReportOptions options;
    mScript = ReportInfoScript();
    mScript.Run(script, [&] { options = Features::AskReportOptions(mBuilder, kind); });
    EXPECT_TRUE(mScript.mRan) << "no dialog";
    return options;
  }
  // The options the builder is left with: hide meal dates, hide exchanges.
  std::pair<bool, bool> Options() const { return {mBuilder.HideMealDates(), mBuilder.HideXchg()}; }

  TempDatabase mDatabase;
  clsReports mBuilder{mDatabase.Db()};
  ReportInfoScript mScript;
};

QStringList Shown(frmReportInfo* dialog) {
  QStringList shown;
  for (QWidget* control : {static_cast<QWidget*>(dialog->chkHideMealDates), static_cast<QWidget*>(dialog->chkHideXchg),
                           static_cast<QWidget*>(dialog->cmdGraph), static_cast<QWidget*>(dialog->cmdPrint),
                           static_cast<QWidget*>(dialog->cmdPreview), static_cast<QWidget*>(dialog->cmdCancel)}) {
    if (control->isVisible()) shown << control->objectName();
  }
  return shown;
}

}  // namespace

TEST_F(ReportOptionsDialog, EachKindOpensWithItsNoteChoicesAndTheBuildersPeriod) {
  struct Case {
    qint64 kind;
    const char* note;
    QStringList shown;
  } cases[] = {
      {2, "Meal Planner Report for Doe, Jane", {"chkHideMealDates", "cmdPrint", "cmdPreview", "cmdCancel"}},
      {4, "Dietary Analysis Report for Doe, Jane", {"cmdPrint", "cmdPreview", "cmdCancel"}},
      {0, "Caloric Budget Summary Report for Doe, Jane", {"cmdPrint", "cmdPreview", "cmdCancel"}},
      {6, "Body Profiles Report for Doe, Jane", {"cmdPrint", "cmdPreview", "cmdCancel"}},
      {7, "Body Composition Report for Doe, Jane", {"cmdGraph", "cmdCancel"}},
      {8, "Body Measurements Report for Doe, Jane", {"cmdGraph", "cmdCancel"}},
      // A kind without a title of its own keeps every button.
      {26, " Report for Doe, Jane", {"cmdGraph", "cmdPrint", "cmdPreview", "cmdCancel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const Features::ReportOptions options = Ask(c.kind, [&](frmReportInfo* dialog) {
      EXPECT_EQ(dialog->Title(), "Report Information");
      EXPECT_EQ(dialog->size(), QSize(388, 300));
      EXPECT_EQ(dialog->lblTitle->Text(), "Report Information");
      EXPECT_EQ(dialog->lblNote->Text(), c.note);
      EXPECT_EQ(Shown(dialog), c.shown);
      EXPECT_FALSE(dialog->chkHideMealDates->Value());
      EXPECT_TRUE(dialog->chkHideXchg->Value());
      EXPECT_EQ(dialog->dtpStart->Value(), At(2024, 3, 4));
      EXPECT_EQ(dialog->dtpEnd->Value(), At(2024, 3, 10));
      EXPECT_TRUE(dialog->dtpStart->hasFocus());
      QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(options.Action, 0);
    EXPECT_TRUE(options.StartDate.IsNil());
    EXPECT_FALSE(mScript.mLeftOpen);
  }
  EXPECT_EQ(Windows::Count(), 0);
}

TEST_F(ReportOptionsDialog, TheNoteShowsANormalNameWholeAndALongOneWithoutItsMiddle) {
  const struct {
    QString mLast;
    QString mFirst;
    bool mShortened;
  } cases[] = {
      {QStringLiteral("O'Connor"), QStringLiteral("Mary-Jane \"MJ\""), false},
      {QString(150, u'L'), QString(150, u'F'), true},
  };
  for (const auto& c : cases) {
    basMain::User()->LastName = c.mLast;
    basMain::User()->FirstName = c.mFirst;
    Ask(2, [&](frmReportInfo* dialog) {
      const QString whole = QStringLiteral("Meal Planner Report for ") + c.mLast + QStringLiteral(", ") + c.mFirst;
      Label* note = dialog->lblNote;
      EXPECT_EQ(note->Text(), whole);
      const QString shown = note->ShownText();
      const QRect needed =
          note->fontMetrics().boundingRect(note->contentsRect(), int(note->alignment()) | Qt::TextWordWrap, shown);
      EXPECT_LE(needed.height(), note->contentsRect().height()) << shown.toStdString();
      EXPECT_LE(needed.width(), note->contentsRect().width()) << shown.toStdString();
      if (c.mShortened) {
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Meal Planner Report for L"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026)) && shown.endsWith(u'F')) << shown.toStdString();
        EXPECT_EQ(note->toolTip(), whole);
      } else {
        EXPECT_EQ(shown, whole);
        EXPECT_TRUE(note->toolTip().isEmpty());
      }
      QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    });
  }
}

TEST_F(ReportOptionsDialog, OpensOverTheWindowInFront) {
  auto* front = new TestWindow("frmFront");
  front->Show();
  Ask(4, [&](frmReportInfo* dialog) {
    EXPECT_EQ(dialog->Left() + dialog->Width() / 2, front->Left() + front->Width() / 2);
    EXPECT_EQ(dialog->Top() + dialog->Height() / 2, front->Top() + front->Height() / 2);
  });
}

TEST_F(ReportOptionsDialog, PreviewAfterUntickingHideMealDatesTakesTheTypedPeriod) {
  mBuilder.SetHideMealDates(true);
  const Features::ReportOptions options = Ask(2, [&](frmReportInfo* dialog) {
    EXPECT_TRUE(dialog->chkHideMealDates->Value()) << "the builder's choice";
    QTest::mouseClick(dialog->chkHideMealDates, Qt::LeftButton, {}, QPoint(5, 10));
    StepDay(dialog, dialog->dtpEnd, 1);
    EXPECT_EQ(Options(), std::make_pair(true, false)) << "nothing is taken before the user confirms";
    QTest::mouseClick(dialog->cmdPreview, Qt::LeftButton);
  });
  EXPECT_EQ(options.Action, 2);
  EXPECT_EQ(options.StartDate, At(2024, 3, 4));
  EXPECT_EQ(options.EndDate, At(2024, 3, 11));
  EXPECT_EQ(Options(), std::make_pair(false, true));
}

TEST_F(ReportOptionsDialog, AnEndBeforeTheStartIsRefusedAndACancelLeavesEverythingAsItWas) {
  mBuilder.SetHideMealDates(true);
  mBuilder.SetEndDate(At(2024, 3, 4, 20, 0));
  const Features::ReportOptions options = Ask(2, [&](frmReportInfo* dialog) {
    StepDay(dialog, dialog->dtpEnd, -1);
    QTest::mouseClick(dialog->chkHideMealDates, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(dialog->cmdPreview, Qt::LeftButton);
    EXPECT_EQ(Prompter().mMessages, QStringList{"The end date must be later than or the same as the start date."});
    EXPECT_TRUE(dialog->isVisible()) << "the dialog waits for a valid period";
    EXPECT_EQ(dialog->Action(), 0);
    EXPECT_EQ(dialog->dtpEnd->Value(), At(2024, 3, 3)) << "the user's entry stays";
    QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
  });
  EXPECT_EQ(options.Action, 0);
  EXPECT_TRUE(options.StartDate.IsNil());
  EXPECT_TRUE(options.EndDate.IsNil());
  EXPECT_EQ(Options(), std::make_pair(true, false));
  EXPECT_EQ(mBuilder.StartDate(), At(2024, 3, 4, 9, 15));
  EXPECT_EQ(mBuilder.EndDate(), At(2024, 3, 4, 20, 0));
}

TEST_F(ReportOptionsDialog, OneDayIsAPeriodWhateverTheTimesAndEveryConfirmationSetsTheMealPlanOptions) {
  mBuilder.SetStartDate(At(2024, 3, 4, 23, 0));
  mBuilder.SetEndDate(At(2024, 3, 4, 1, 0));
  mBuilder.SetHideMealDates(true);
  const Features::ReportOptions options =
      Ask(4, [&](frmReportInfo* dialog) { QTest::mouseClick(dialog->cmdPrint, Qt::LeftButton); });
  EXPECT_EQ(options.Action, 1);
  EXPECT_EQ(options.StartDate, At(2024, 3, 4));
  EXPECT_EQ(options.EndDate, At(2024, 3, 4));
  EXPECT_EQ(Options(), std::make_pair(false, true)) << "the hidden boxes count as they stand";
  EXPECT_FALSE(mScript.mLeftOpen);

  EXPECT_TRUE(ReportInfoRules::AreDatesValid(At(2024, 3, 4, 23, 59), At(2024, 3, 4, 0, 0)));
  EXPECT_FALSE(ReportInfoRules::AreDatesValid(At(2024, 3, 4, 0, 0), At(2024, 3, 3, 23, 59)));
}

TEST_F(ReportOptionsDialog, GraphGivesActionThreeAndTheCloseBoxOrCloseWindowCancel) {
  const Features::ReportOptions graph =
      Ask(7, [&](frmReportInfo* dialog) { QTest::mouseClick(dialog->cmdGraph, Qt::LeftButton); });
  EXPECT_EQ(graph.Action, 3);
  EXPECT_EQ(graph.EndDate, At(2024, 3, 10));
  EXPECT_EQ(Options(), std::make_pair(false, true));
  mBuilder.SetHideXchg(false);

  EXPECT_EQ(Ask(2, [&](frmReportInfo* dialog) { dialog->close(); }).Action, 0);
  EXPECT_FALSE(mScript.mLeftOpen);
  EXPECT_EQ(Ask(2, [&](frmReportInfo* dialog) { EXPECT_TRUE(dialog->HandleMenuCommand("menuCloseWindow")); }).Action,
            0);
  EXPECT_FALSE(mScript.mLeftOpen);
  EXPECT_EQ(Options(), std::make_pair(false, false)) << "as the builder began";
}
