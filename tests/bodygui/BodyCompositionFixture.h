#pragma once

#include "app/AppImages.h"
#include "app/basMain.h"
#include "app/gui/basMain_Windows.h"
#include "body/gui/clsBodyCompField.h"
#include "body/gui/frmBodyComposition.h"
#include "body/gui/frmGoals.h"
#include "clients/clsUser.h"
#include "core/DateExt.h"
#include "framework/Clock.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/Label.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/RadioButton.h"
#include "support/ScriptedPrompter.h"
#include "support/SeedData.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "ui/AppManagerScope.h"
#include "ui/Calendar.h"
#include "ui/CalendarClick.h"
#include "ui/WindowFixture.h"
#include "ui/xPushButton.h"

#include <QTest>

// The body composition window over a real database file with the template's
// skinfold tables, on Wednesday 31 January 2024 at 10:00, in pounds:
// - client 1 Ann Smith, female, born 1 February 1980 (43), 5.5 ft, whose
//   goal start date is 1 December 2023 at 09:30; client 2 Bob Jones, male,
//   born 4 July 1975, 6 ft; client 3 Cleo Doe of neither gender and without
//   a birth date; template 4;
// - Ann's entries: 1 December 2023 by nine sites (165.5 lb, ID 1),
//   15 January 2024 by body fat entered (176 lb at 20 %, ID 2) and today by
//   five sites (150 lb, ID 3); Bob's today by weight only (200 lb, ID 4).
class BodyCompositionFixture : public WindowFixture {
protected:
  BodyCompositionFixture() : mToday(QDateTime(QDate(2024, 1, 31), QTime(10, 0))) {}

  void SetUp() override {
    WindowFixture::SetUp();
    // A screen that holds the whole window (the window is fitted into it).
    Screens::SetLayout(LaptopScreen());
    // The library's pictures, served by name as the program serves them.
    auto images = std::make_shared<AppImages>();
    images->LoadAppImages();
    mPreviousImages = AppImageServer::Install(images);
    ApplySeedFile(mDb.Connection(), "skinfold_body_fat.sql");
    Exec(R"sql(
      INSERT INTO [User] (UserID, FirstName, LastName, Gender, BirthDate, Height, Weight, GoalStartDate, Master)
        VALUES (1, 'Ann', 'Smith', 1, '1980-02-01 00:00:00', 5.5, 150, '2023-12-01 09:30:00', 0),
               (2, 'Bob', 'Jones', 0, '1975-07-04 00:00:00', 6.0, 200, NULL, 0),
               (3, 'Cleo', 'Doe', 2, NULL, 5.0, 130, NULL, 0),
               (4, 'Template', '1800', 0, NULL, 6.0, 0, NULL, 1);
      INSERT INTO BodyComposition (BodyCompositionID, UserID, CompositionDate, SiteMethod, Weight, Tricep, Chest,
                                   Abdomen, Supraillium, Thigh, IliacCrest, Subscapula, Kidney, Bicep, MedialCalf,
                                   BodyFatPct)
        VALUES (1, 1, '2023-12-01 00:00:00', 3, 165.5, 12.5, 10, 20, 15, 22, 0, 14, 11, 6, 9, 0),
               (2, 1, '2024-01-15 00:00:00', 4, 176, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20),
               (3, 1, '2024-01-31 00:00:00', 2, 150, 10, 0, 12, 0, 14, 9, 11, 0, 0, 0, 0),
               (4, 2, '2024-01-31 00:00:00', 5, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 18);
    )sql");
  }

  void TearDown() override {
    WindowFixture::TearDown();
    AppImageServer::Install(mPreviousImages);
  }

  void Exec(const QString& sql) { RunSql(mDb.Connection(), sql); }

  // Makes the stored client current, as opening a client does.
  void MakeCurrent(qint32 userID) {
    auto client = std::make_shared<clsUser>();
    client->GetUser(mDb.Db(), userID);
    basMain::SetUser(client);
  }

  // The window as the Composition menu item opens it, for client 1 unless
  // another is current, made the active window.
  frmBodyComposition* Open() {
    if (!basMain::User()) MakeCurrent(1);
    basMain::OpenfrmBodyComposition();
    frmBodyComposition* window = basMain::GetfrmBodyComposition();
    if (window == nullptr) return nullptr;
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
  }

  static NullableDate Day(int year, int month, int day) { return NullableDate(QDate(year, month, day)); }

  // Chooses the goals window's start-date row of the day as the user does.
  static void ChooseStart(frmGoals* window, const NullableDate& day) {
    for (qint64 i = 0; i < window->cboStartDate()->ListCount(); ++i) {
      if (DateExt::SameDate(NullableDate::FromVariant(window->cboStartDate()->RowTag(i)), day)) {
        window->cboStartDate()->SetListIndex(i);
        return;
      }
    }
    ADD_FAILURE() << "no row for " << day.SQLDate().toStdString();
  }

  // Replaces a field's text by typing, as the user does.
  static void Type(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    if (!text.isEmpty()) QTest::keyClicks(field, text);
  }

  // Picks a measuring method with its option button (the index is the method).
  static void ChooseMethod(frmBodyComposition* window, qint64 method) {
    QTest::mouseClick(window->optSites(method), Qt::LeftButton, {}, QPoint(6, 10));
  }

  // The texts of the named fields, joined by "|".
  static QString Texts(frmBodyComposition* window, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names) texts << window->Field(name)->Text();
    return texts.join(u'|');
  }

  // The results panel: percent, fat weight and unit, lean weight and unit.
  static QString Results(frmBodyComposition* window) {
    return QStringLiteral("%1%2 fat %3 %4 lean %5 %6")
        .arg(window->lblPctFat()->Text(), window->lblPctUnit()->Text(), window->lblFatWt()->Text(),
             window->lblFatUnit()->Text(), window->lblLeanWt()->Text(), window->lblLeanUnit()->Text());
  }

  // What the four date controls show: the selected date, the month and
  // year popups, the calendar's chosen day and shown month, and the
  // selected row of the list of dates.
  static QString DateControls(frmBodyComposition* window) {
    const NullableDate chosen = window->calDate()->ChoosenDate;
    const Listbox* list = window->grdDate();
    return QStringLiteral("%1 | %2 %3 | %4 in %5/%6 | %7")
        .arg(window->SelectedDate().SQLDate(), window->cboMonth()->Text(), window->cboYear()->Text(),
             chosen.IsNil() ? QStringLiteral("-") : chosen.SQLDate())
        .arg(window->calDate()->ShownMonth())
        .arg(window->calDate()->ShownYear())
        .arg(list->ListIndex() < 0 ? QStringLiteral("-") : list->Cell(list->ListIndex(), 0));
  }
  static QString Row(int year, int month, int day) { return DateExt::ShortDate(Day(year, month, day)); }

  static void ClickDateRow(frmBodyComposition* window, qint64 row) {
    Listbox* list = window->grdDate();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(int(row), 0)).center());
  }

  // A key pressed in a popup, as the platform delivers it to the focused control.
  static void PressIn(frmBodyComposition* window, QWidget* control, Qt::Key key) {
    control->setFocus();
    QTest::keyClick(window->windowHandle(), key);
  }

  // The stored entries of a client, one line each: date, method, weight,
  // the ten skinfolds and the body-fat percentage.
  QStringList Stored(qint32 userID) {
    QStringList lines;
    for (const QVariant& line : ColumnValues(
             mDb.Connection(),
             QStringLiteral(
                 "SELECT BodyCompositionID || ' ' || substr(CompositionDate, 1, 10) || ' m' || SiteMethod || "
                 "' w' || Weight || ' ' || Tricep || ',' || Chest || ',' || Abdomen || ',' || Supraillium || "
                 "',' || Thigh || ',' || IliacCrest || ',' || Subscapula || ',' || Kidney || ',' || Bicep "
                 "|| ',' || MedialCalf || ' bf' || round(BodyFatPct, 4) FROM BodyComposition WHERE UserID = ") +
                 QString::number(userID) + QStringLiteral(" ORDER BY CompositionDate, BodyCompositionID"))) {
      lines << line.toString();
    }
    return lines;
  }

  Clock::FixedNow mToday;
  TempDatabase mDb;
  AppManagerScope mUnits;
  std::shared_ptr<iImageServer> mPreviousImages;
};
