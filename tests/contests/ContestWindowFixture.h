#pragma once

#include "app/basMain.h"
#include "app/gui/basMain_Main.h"
#include "app/gui/basMain_Windows.h"
#include "contests/gui/frmContest.h"
#include "contests/gui/frmContestUser.h"
#include "core/VersionControl.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/DateControl.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/RadioButton.h"
#include "framework/gui/TextField.h"
#include "reports/clsReports.h"
#include "reports/gui/frmReportPreview.h"
#include "support/ScriptedPrompter.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "ui/AppManagerScope.h"
#include "ui/WindowFixture.h"
#include "ui/xPushButton.h"

#include <QTest>

// The contest windows of edition 1 over a real database file, with the
// program's report builder. Clients: Ann Avery (team 1), Bob Baker (team 1)
// and Cy Cole (team 2) take part; Di Dunn takes part by age; Ed Eves does
// not; a meal-plan template. Each lost weight over March 2024.
class ContestWindowFixture : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    VersionControl::SetEdition(1, 1);
    basMain::SetEditionFromTier();
    basMain::SetReportList(mBuilder);
    Screens::SetLayout(LaptopScreen());
    Exec(R"sql(
      INSERT INTO [User] (UserID, FirstName, LastName, Gender, BirthDate, Contest, Team, Master)
        VALUES (1, 'Ann', 'Avery', 1, '1980-01-01 00:00:00', 1, 1, 0),
               (2, 'Bob', 'Baker', 0, '1975-01-01 00:00:00', 1, 1, 0),
               (3, 'Cy', 'Cole', 0, '1970-01-01 00:00:00', 1, 2, 0),
               (4, '', 'Dunn', 1, '1990-01-01 00:00:00', 1, 0, 0),
               (5, 'Ed', 'Eves', 0, '1985-01-01 00:00:00', 0, 0, 0),
               (6, 'Plan', 'Template', 0, NULL, 0, 0, 1);
      INSERT INTO BodyComposition (UserID, CompositionDate, SiteMethod, Weight, BodyFatPct)
        VALUES (1, '2024-03-01 00:00:00', 5, 200, 30), (1, '2024-03-31 00:00:00', 5, 188, 28),
               (2, '2024-03-02 00:00:00', 5, 250, 25), (2, '2024-03-30 00:00:00', 5, 240, 24),
               (3, '2024-03-01 00:00:00', 5, 180, 20), (3, '2024-03-31 00:00:00', 5, 171, 19),
               (4, '2024-03-01 00:00:00', 5, 150, 20), (4, '2024-03-31 00:00:00', 5, 141, 19);
    )sql");
  }

  void TearDown() override {
    WindowFixture::TearDown();
    basMain::SetReportList(nullptr);
    VersionControl::SetEdition(VersionControl::BuildProductTier(), VersionControl::BuildProductBrand());
    basMain::SetEditionFromTier();
  }

  void Exec(const QString& sql) { RunSql(mDb.Connection(), sql); }
  QVariant Stored(const QString& sql) const { return mDb.CommittedValue(sql); }

  template <class T>
  static T* Open() {
    for (Window* window : Windows::FrontToBack()) {
      if (auto* found = dynamic_cast<T*>(window)) return found;
    }
    return nullptr;
  }
  template <class T>
  static qsizetype OpenCount() {
    qsizetype count = 0;
    for (Window* window : Windows::FrontToBack()) count += dynamic_cast<T*>(window) != nullptr;
    return count;
  }

  // The contest window as the user reaches it: Reports > Contest, then
  // Build Contest Report.
  static frmContest* OpenContestWindow() {
    basMain::OpenfrmContestUser();
    auto* users = Open<frmContestUser>();
    EXPECT_NE(users, nullptr);
    if (users == nullptr) return nullptr;
    QTest::mouseClick(users->cmdBuildReport, Qt::LeftButton);
    auto* window = Open<frmContest>();
    EXPECT_NE(window, nullptr);
    return window;
  }

  // A click on a check box or option, on its box.
  static void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  static void Type(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    if (!text.isEmpty()) QTest::keyClicks(field, text);
  }

  static NullableDate Day(int year, int month, int day) { return NullableDate(QDate(year, month, day)); }

  // March 2024, both genders, by team with the given rows ticked.
  static void TeamsOfMarch(frmContest* window, std::initializer_list<CheckBox*> teams) {
    window->dtpStart->SetValue(Day(2024, 3, 1));
    window->dtpEnd->SetValue(Day(2024, 3, 31));
    Click(window->chkMale);
    Click(window->chkFemale);
    for (CheckBox* team : teams) Click(team);
  }

  TempDatabase mDb;
  AppManagerScope mUnits;
  std::shared_ptr<clsReports> mBuilder = std::make_shared<clsReports>(mDb.Db());
};
