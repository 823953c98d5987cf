#include "BodyCompositionFixture.h"
#include "app/gui/Features.h"
#include "body/ProgressReports.h"
#include "body/gui/frmBodyMeasurement.h"
#include "body/gui/frmGoals.h"
#include "body/gui/frmGraphs.h"
#include "data/clsBodyCompositions.h"
#include "data/clsBodyMeasurements.h"
#include "framework/gui/CheckBox.h"
#include "reports/clsLineChart.h"
#include "reports/clsReport.h"
#include "reports/clsReports.h"
#include "support/PdfTools.h"
#include "ui/clsInchesField.h"

#include <QTemporaryDir>

namespace {

using basMain::UnitTypeEnum;
using Site = frmBodyMeasurement::Site;

// The body composition fixture with Ann's tape measurements of 1 and 11
// January 2024 (waist 30 and 31 inches), a goal date in June and a goal
// weight of 150 lb.
class ProgressWindows : public BodyCompositionFixture {
protected:
  void SetUp() override {
    BodyCompositionFixture::SetUp();
    Exec(R"sql(
      INSERT INTO BodyMeasurement (BodyMeasurementID, UserID, MeasurementDate, Shoulders, Chest, Bicep, Forearm,
                                   Waist, Hips, UpperThigh, LowerThigh, Calf)
        VALUES (1, 1, '2024-01-01 00:00:00', 44, 36, 12, 10, 30, 38, 22, 16, 14),
               (2, 1, '2024-01-11 00:00:00', 45, 37, 13, 11, 31, 39, 23, 17, 15);
      UPDATE [User] SET GoalDate = '2024-06-01 00:00:00', GoalWeight = 150 WHERE UserID = 1;
    )sql");
  }

  template <class W>
  static W* Find() {
    for (Window* window : Windows::FrontToBack()) {
      if (auto* found = qobject_cast<W*>(window)) return found;
    }
    return nullptr;
  }

  static frmBodyMeasurement* OpenMeasurements() {
    MakeCurrent(1);
    basMain::OpenfrmBodyMeasurement();
    return Find<frmBodyMeasurement>();
  }

  static frmGoals* OpenGoals() {
    MakeCurrent(1);
    basMain::OpenfrmGoals();
    return Find<frmGoals>();
  }

  // Chooses the start-date row of the day as the user does.
  static void ChooseStart(frmGoals* window, const NullableDate& day) {
    for (qint64 i = 0; i < window->cboStartDate()->ListCount(); ++i) {
      if (DateExt::SameDate(NullableDate::FromVariant(window->cboStartDate()->RowTag(i)), day)) {
        window->cboStartDate()->SetListIndex(i);
        return;
      }
    }
    ADD_FAILURE() << "no row for " << day.SQLDate().toStdString();
  }

  static void ClickRow(Listbox* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
  }

  QString Stored(const QString& sql) { return mDb.CommittedValue(sql).toString(); }

  // The report's text as its PDF holds it, one line per line.
  static QString PdfText(clsReport& report) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    report.SavePDF(path);
    return PdfTools::Text(path);
  }
};

TEST_F(ProgressWindows, MeasurementDatesAreFoundByTheirDayNotByTheirText) {
  frmBodyMeasurement* window = OpenMeasurements();
  ASSERT_NE(window, nullptr);
  // Opens on today, which has none.
  EXPECT_EQ(window->BodyMeasurementID(), 0);
  EXPECT_EQ(window->Field(Site::Waist)->Text(), QString());
  // "1/1/24" is part of "1/11/24": each row must still stand for its own day.
  ClickRow(window->grdDate(), 0);
  EXPECT_EQ(window->SelectedDate(), Day(2024, 1, 1));
  EXPECT_EQ(window->Field(Site::Waist)->Text(), QStringLiteral("30"));
  EXPECT_EQ(window->Field(Site::Shoulder)->Text(), QStringLiteral("44"));
  ClickRow(window->grdDate(), 1);
  EXPECT_EQ(window->Field(Site::Waist)->Text(), QStringLiteral("31"));
  ASSERT_TRUE(window->ChangeDate(Day(2024, 1, 1)));
  EXPECT_EQ(window->grdDate()->ListIndex(), 0);
  EXPECT_EQ(window->Field(Site::Waist)->Text(), QStringLiteral("30"));
  EXPECT_FALSE(window->UnsavedData());
}

TEST_F(ProgressWindows, AnEmptyGirthIsStoredAsNotMeasuredAndShowsBlank) {
  frmBodyMeasurement* window = OpenMeasurements();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->ChangeDate(Day(2024, 1, 1)));
  Type(window->Field(Site::Calf), QString());
  Type(window->Field(Site::Waist), QStringLiteral("29.5"));
  EXPECT_TRUE(window->UnsavedData());
  window->Save();
  EXPECT_FALSE(window->UnsavedData());
  EXPECT_EQ(Stored(QStringLiteral("SELECT coalesce(Calf, 'null') || ' ' || Waist FROM BodyMeasurement "
                                  "WHERE BodyMeasurementID = 1")),
            QStringLiteral("null 29.5"));
  // Read back, the girth is missing: no chart point, a blank field.
  clsBodyMeasurements reread;
  reread.GetBodyMeasurements(1);
  ASSERT_NE(reread.Item(Day(2024, 1, 1)), nullptr);
  EXPECT_TRUE(clsBodyMeasurement::IsMissing(reread.Item(Day(2024, 1, 1))->Calf));
  EXPECT_EQ(reread.graphGetData(1, Day(2024, 1, 1), Day(2024, 1, 2)).size(), 0);  // selector 1 is Calf
  ASSERT_TRUE(window->ChangeDate(Day(2024, 1, 11)));
  ASSERT_TRUE(window->ChangeDate(Day(2024, 1, 1)));
  EXPECT_EQ(window->Field(Site::Calf)->Text(), QString());
  EXPECT_EQ(window->Field(Site::Waist)->Text(), QStringLiteral("29.5"));
}

TEST_F(ProgressWindows, MetricGirthsAreStoredInInchesAndAnInvalidOneIsRefused) {
  mUnits.SetUnit(UnitTypeEnum::Metric);
  frmBodyMeasurement* window = OpenMeasurements();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->UnitLabel(Site::Calf)->Text(), QStringLiteral("cm"));
  ASSERT_TRUE(window->ChangeDate(Day(2024, 1, 20)));
  Type(window->Field(Site::Shoulder), QStringLiteral("100"));
  // Waist is checked before chest: only its message shows.
  Type(window->Field(Site::Chest), QStringLiteral("0"));
  Type(window->Field(Site::Waist), QStringLiteral("0"));
  Prompter().mMessages.clear();
  window->Save();
  EXPECT_EQ(Prompter().mMessages, QStringList{QStringLiteral("Please enter a valid Waist Measurement.")});
  EXPECT_EQ(Stored(QStringLiteral("SELECT count(*) FROM BodyMeasurement")), QStringLiteral("2"));
  Type(window->Field(Site::Chest), QString());
  Type(window->Field(Site::Waist), QString());
  window->Save();
  EXPECT_EQ(Stored(QStringLiteral("SELECT round(Shoulders, 3) || ' ' || coalesce(Chest, 'null') FROM BodyMeasurement "
                                  "WHERE MeasurementDate LIKE '2024-01-20%'")),
            QStringLiteral("39.37 null"));
  // Back in inches the entry shows the same length.
  mUnits.SetUnit(UnitTypeEnum::Imperial);
  window->AdjustUnits();
  EXPECT_EQ(window->Field(Site::Shoulder)->Text(), QStringLiteral("39.37"));
  EXPECT_EQ(window->UnitLabel(Site::Shoulder)->Text(), QStringLiteral("in."));
}

TEST_F(ProgressWindows, GoalsCompareTheChosenStartWithTheLatestEntryAndSaveTheStartDate) {
  frmGoals* window = OpenGoals();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Title(), QStringLiteral("Goals and Tracking Ann Smith"));
  EXPECT_EQ(window->txtGoal()->Text(), QStringLiteral("150"));
  EXPECT_EQ(window->lblMostRecentDate()->Text(), Row(2024, 1, 31));
  EXPECT_EQ(window->Value(1, 1)->Text(), QStringLiteral("150.00"));
  EXPECT_EQ(window->Value(0, 1)->Text(), QString());
  EXPECT_FALSE(window->UnsavedData());
  for (qint64 i = 0; i < 4; ++i) EXPECT_TRUE(window->chkOption(i)->isVisibleTo(window)) << i;

  ChooseStart(window, Day(2023, 12, 1));
  EXPECT_TRUE(window->UnsavedData());
  EXPECT_EQ(window->Value(0, 1)->Text(), QStringLiteral("165.50"));
  EXPECT_EQ(window->Value(2, 1)->Text(), QStringLiteral("-15.50"));
  // The chart runs 90 days from the start, narrowed to the entries.
  EXPECT_EQ(window->GraphMinDate(), Day(2023, 12, 1));
  EXPECT_EQ(window->GraphMaxDate(), DateExt::EndOfDay(Day(2024, 1, 31)));
  EXPECT_EQ(window->Chart().Series().size(), 4);

  window->Save();
  EXPECT_FALSE(window->UnsavedData());
  EXPECT_EQ(Stored(QStringLiteral("SELECT substr(GoalStartDate, 1, 10) FROM [User] WHERE UserID = 1")),
            QStringLiteral("2023-12-01"));

  // Undo goes back to the stored start date, table and chart with it.
  ChooseStart(window, Day(2024, 1, 15));
  EXPECT_EQ(window->Value(0, 1)->Text(), QStringLiteral("176.00"));
  window->Undo();
  EXPECT_FALSE(window->UnsavedData());
  EXPECT_EQ(window->cboStartDate()->Text(), Row(2023, 12, 1));
  EXPECT_EQ(window->Value(0, 1)->Text(), QStringLiteral("165.50"));
}

TEST_F(ProgressWindows, DeletingAMeasurementAsksFirstAndLeavesTheDateEmpty) {
  frmBodyMeasurement* window = OpenMeasurements();
  ASSERT_NE(window, nullptr);
  ClickRow(window->grdDate(), 1);
  ASSERT_TRUE(window->CanDelete());
  Prompter().AnswerCaption("Cancel");
  window->Delete();
  EXPECT_EQ(Stored(QStringLiteral("SELECT count(*) FROM BodyMeasurement")), QStringLiteral("2"));
  Prompter().AnswerCaption("OK");
  window->Delete();
  EXPECT_EQ(Stored(QStringLiteral("SELECT group_concat(BodyMeasurementID) FROM BodyMeasurement")), QStringLiteral("1"));
  EXPECT_EQ(window->SelectedDate(), Day(2024, 1, 11));
  EXPECT_EQ(window->BodyMeasurementID(), 0);
  EXPECT_EQ(window->Field(Site::Waist)->Text(), QString());
  EXPECT_EQ(window->grdDate()->ListCount(), 1);
  EXPECT_FALSE(window->CanDelete());
  // Typing in a field offers Save, not Delete; closing then asks first.
  Type(window->Field(Site::Waist), QStringLiteral("32"));
  EXPECT_TRUE(window->CanSave());
  Prompter().AnswerCaption("Cancel");
  EXPECT_FALSE(window->Close());
  EXPECT_EQ(window->Field(Site::Waist)->Text(), QStringLiteral("32"));
}

TEST_F(ProgressWindows, AFailedSaveKeepsTheWindowAndWhatWasTyped) {
  Exec(QStringLiteral(
      "CREATE TRIGGER refuse_measurements BEFORE UPDATE ON BodyMeasurement BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
      "CREATE TRIGGER refuse_goals BEFORE UPDATE ON [User] BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
  frmBodyMeasurement* measurements = OpenMeasurements();
  ASSERT_NE(measurements, nullptr);
  ASSERT_TRUE(measurements->ChangeDate(Day(2024, 1, 1)));
  Type(measurements->Field(Site::Waist), QStringLiteral("28"));
  Prompter().mMessages.clear();
  measurements->Save();
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(Prompter().mMessages[0].contains(QStringLiteral("disk full"))) << Prompter().mMessages[0].toStdString();
  EXPECT_FALSE(measurements->IsClosing());
  EXPECT_TRUE(measurements->UnsavedData());
  EXPECT_EQ(measurements->Field(Site::Waist)->Text(), QStringLiteral("28"));

  frmGoals* goals = OpenGoals();
  ASSERT_NE(goals, nullptr);
  ChooseStart(goals, Day(2024, 1, 15));
  Prompter().mMessages.clear();
  goals->Save();
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(Prompter().mMessages[0].contains(QStringLiteral("disk full"))) << Prompter().mMessages[0].toStdString();
  EXPECT_TRUE(goals->UnsavedData());
  EXPECT_EQ(goals->cboStartDate()->Text(), Row(2024, 1, 15));
}

TEST_F(ProgressWindows, GoalsWithoutAGoalDateRefuseToSave) {
  Exec(QStringLiteral("UPDATE [User] SET GoalDate = NULL, GoalStartDate = NULL WHERE UserID = 1;"));
  frmGoals* window = OpenGoals();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->txtGoalDate()->Text(), QString());
  ChooseStart(window, Day(2024, 1, 15));
  Prompter().mMessages.clear();
  window->Save();
  EXPECT_EQ(Prompter().mMessages,
            QStringList{QStringLiteral("You have not entered a goal date for your profile. You cannot save the Goals "
                                       "until you add a goal date.")});
  EXPECT_TRUE(window->UnsavedData());
  EXPECT_EQ(Stored(QStringLiteral("SELECT coalesce(GoalStartDate, 'none') FROM [User] WHERE UserID = 1")),
            QStringLiteral("none"));
}

TEST_F(ProgressWindows, GoalWeightKeepsOneDecimalAcrossUnitSwitches) {
  frmGoals* window = OpenGoals();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->lblGoalWeight()->Text(), QStringLiteral("Goal Weight lbs."));
  mUnits.SetUnit(UnitTypeEnum::Metric);
  window->AdjustUnits();
  EXPECT_EQ(window->txtGoal()->Text(), VarTypes::ToStringLocale(68.2));
  EXPECT_EQ(window->lblWeight()->Text(), QStringLiteral("Weight Kg"));
  mUnits.SetUnit(UnitTypeEnum::Imperial);
  window->AdjustUnits();
  EXPECT_EQ(window->txtGoal()->Text(), QStringLiteral("150"));
  mUnits.SetUnit(UnitTypeEnum::Metric);
  window->AdjustUnits();
  EXPECT_EQ(window->txtGoal()->Text(), VarTypes::ToStringLocale(68.2));
  EXPECT_FALSE(window->UnsavedData());
}

TEST_F(ProgressWindows, TheGoalsReportPrintsItsOwnClientAndTheTrackingRows) {
  frmGoals* window = OpenGoals();
  ASSERT_NE(window, nullptr);
  ChooseStart(window, Day(2023, 12, 1));
  // Another client becomes current: the report still names Ann.
  MakeCurrent(2);
  clsReports builder;
  clsReport report;
  ProgressReports::MakeGoalsReport(report, builder, window->Figures(), window->Chart(), UnitTypeEnum::Imperial);
  const QString text = PdfText(report).simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("Goals and Tracking"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Smith, Ann"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Jones"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Start: ") + Row(2023, 12, 1))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("165.5 lbs."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Recent: ") + Row(2024, 1, 31))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("-15.5 lbs."))) << text.toStdString();
  // Empty values print blank, never as 0.0.
  EXPECT_EQ(ProgressReports::ValueCell(QString(), QStringLiteral("lbs.")), QString());

  // The Print button opens the report in a preview.
  const std::shared_ptr<clsReports> previous = basMain::ReportList();
  basMain::SetReportList(std::make_shared<clsReports>());
  QTest::mouseClick(window->cmdPrint(), Qt::LeftButton);
  bool previewed = false;
  for (Window* open : Windows::FrontToBack()) previewed = previewed || open->Title() == QStringLiteral("Print Preview");
  EXPECT_TRUE(previewed);
  basMain::SetReportList(previous);
}

TEST_F(ProgressWindows, TheGraphWindowChartsTheTickedSeriesAndPrintsItsTitle) {
  mUnits.SetUnit(UnitTypeEnum::Imperial);
  auto measurements = std::make_shared<clsBodyMeasurements>();
  measurements->GetBodyMeasurements(1);
  auto* window = new frmGraphs();
  window->SetupGraph(measurements, Day(2023, 12, 1), Day(2024, 1, 31), QStringLiteral("Smith, Ann"));
  window->Show();
  EXPECT_EQ(window->Title(), QStringLiteral("Body Measurements Graph"));
  // Centred on the laptop's screen below its menu bar.
  EXPECT_EQ(window->Left(), (1440 - 700) / 2);
  EXPECT_EQ(window->Top(), 25 + (875 - 550) / 2);
  for (qint64 i = 0; i < 9; ++i) EXPECT_TRUE(window->chkOption(i)->isVisibleTo(window)) << i;
  EXPECT_EQ(window->Chart().Series().size(), 9);
  EXPECT_EQ(window->GraphMinDate(), Day(2024, 1, 1));
  // Clearing a box rebuilds without its series.
  QTest::mouseClick(window->chkOption(0), Qt::LeftButton, {}, QPoint(6, 10));
  ASSERT_FALSE(window->chkOption(0)->Value());
  ASSERT_EQ(window->Chart().Series().size(), 8);
  EXPECT_EQ(window->Chart().Series()[0]->KeyLabel, QStringLiteral("Calf"));

  clsReport report;
  window->MakeReport(report);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("graph.pdf"));
  report.SavePDF(path);
  EXPECT_EQ(PdfTools::PageCount(path), 1);
  const QString text = PdfTools::Text(path);
  EXPECT_TRUE(text.contains(QStringLiteral("Body Measurements Graph"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Smith, Ann"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Measurement Date"))) << text.toStdString();
}

TEST_F(ProgressWindows, AGraphWithoutRecordsInItsRangeSaysSo) {
  auto measurements = std::make_shared<clsBodyMeasurements>();
  measurements->GetBodyMeasurements(1);
  auto* window = new frmGraphs();
  Prompter().mMessages.clear();
  window->SetupGraph(measurements, Day(2023, 1, 1), Day(2023, 2, 1), QStringLiteral("Smith, Ann"));
  EXPECT_EQ(Prompter().mMessages, QStringList{QStringLiteral("There were no records for the input date range.")});
  EXPECT_TRUE(window->Chart().Series().isEmpty());
  delete window;
}

}  // namespace
