#pragma once

#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "app/gui/Features.h"
#include "clients/clsUser.h"
#include "framework/Clock.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/Label.h"
#include "framework/gui/RadioButton.h"
#include "nutrition/gui/frmRDA.h"
#include "support/ScriptedPrompter.h"
#include "support/SeedData.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "ui/LimitedTextField.h"
#include "ui/WindowFixture.h"
#include "ui/xPushButton.h"

#include <QPointer>
#include <QTest>

// Replaces a field's text by typing, as the user does.
inline void Retype(LimitedTextField* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

// Whether the window has closed (and been deleted).
inline bool IsClosed(const QPointer<frmRDA>& window) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return window.isNull();
}

// The dietary needs window over a real database file holding the shipped
// reference values and one client, 7 "Ann O'Brien": a woman born on
// 10 March 1985 (40 on the fixed day, 15 June 2025), moderately active,
// 150 lb, losing 1 lb a week, on recommended values (35/15/50 of a stored
// 2000 kcal), with no custom row. Energy shows in kcal unless a test says.
class DietaryNeedsFixture : public WindowFixture {
protected:
  DietaryNeedsFixture() : mToday(QDateTime(QDate(2025, 6, 15), QTime(9, 0))) {}

  void SetUp() override {
    WindowFixture::SetUp();
    basMain::SetAppManager(&mManager);
    ApplySeedFile(mDb.Connection(), QStringLiteral("core_rda_values.sql"));
    Exec(R"sql(
      INSERT INTO [User] (UserID, FirstName, LastName, BirthDate, Gender, Profession, Weight, WeightGoals, GoalRate,
                          Lactation, UserOverride, BodyFatPctGoal, BaseMetabolicRate, ProteinRatio, FatRatio,
                          CarbohydrateRatio, ProteinRequirements, Master)
        VALUES (7, 'Ann', 'O''Brien', '1985-03-10 00:00:00', 1, 2, 150, 0, 1, 0, 0, 0, 2000, 35, 15, 50, 0, 0);
    )sql");
  }
  void TearDown() override {
    WindowFixture::TearDown();
    basMain::SetAppManager(nullptr);
  }

  // Runs statements on the connection and commits them.
  void Exec(const QString& sql) { RunSql(mDb.Connection(), sql); }

  // Makes the stored client current, as its profile window does.
  std::shared_ptr<clsUser> MakeCurrent(qint32 userID = 7) {
    auto client = std::make_shared<clsUser>();
    client->GetUser(mDb.Db(), userID);
    basMain::SetUser(client);
    return client;
  }

  // The window as the Dietary Needs command creates it, shown without
  // blocking so that a test can work it.
  static frmRDA* Open() {
    auto* window = qobject_cast<frmRDA*>(Features::NewfrmRDA());
    window->Show();
    return window;
  }

  // A committed value, read through a second connection.
  QVariant Committed(const QString& sql) const { return mDb.CommittedValue(sql); }
  QVariant UserColumn(const char* column) const {
    return Committed(QStringLiteral("select %1 from [User] where UserID = 7").arg(QLatin1String(column)));
  }
  QVariant CustomColumn(const char* column) const {
    return Committed(QStringLiteral("select %1 from CustomDietaryValues where UserID = 7").arg(QLatin1String(column)));
  }

  Clock::FixedNow mToday;
  TempDatabase mDb;
  clsAppManager mManager;
};
