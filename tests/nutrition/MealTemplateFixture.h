#pragma once

#include "clients/ClientWindowFixture.h"
#include "framework/Clock.h"
#include "framework/gui/TextField.h"
#include "support/ModalScript.h"
#include "support/SeedData.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <functional>

// Replaces a field's text by typing, as the user does.
inline void Retype(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

// The meal template windows over a real database file, on Thursday
// 7 March 2024 at 14:05:09, in edition 1, with the shipped reference values:
// clients 1 "Ann O'Brien" and 2 "Zoë Ångström" and three templates, each
// with a meal item and a body-composition entry: 3 "Lose Template",
// 4 "Gain" (no first name) and 5 "2000 Template". By name the templates
// list as "Gain", "2000 Template", "Lose Template".
class MealTemplateFixture : public ClientWindowFixture {
protected:
  MealTemplateFixture() : mNow(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9))) {}

  void SetUp() override {
    ClientWindowFixture::SetUp();
    Edition(1);
    ApplySeedFile(mDb.Connection(), QStringLiteral("core_rda_values.sql"));
    Exec(R"sql(
      INSERT INTO [User] (UserID, FirstName, LastName, BirthDate, Master, WebUpload, WeightGoals, BaseMetabolicRate)
        VALUES (4, '', 'Gain', '1900-01-01 00:00:00', 1, 0, 2, 3000),
               (5, '2000', 'Template', '1900-01-01 00:00:00', 1, 0, 1, 2000);
    )sql");
    for (const char* id : {"3", "4", "5"}) {
      Exec(QStringLiteral(R"sql(
        INSERT INTO BodyComposition (UserID, CompositionDate, Weight) VALUES (%1, '2024-03-01 00:00:00', 80);
        INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, NumberOfServings)
          VALUES (%1, '2024-03-01 00:00:00', 0, 10, 150, 1);
      )sql")
               .arg(QLatin1String(id)));
    }
  }

  // The profile of client 1 with an unsaved change, which declines to close
  // when its save question is cancelled.
  frmUser* OpenChangedProfile() {
    frmUser* profile = OpenProfile(1);
    Retype(profile->txtFirstName(), "Anne");
    return profile;
  }

  // The messages shown since the last call.
  static QStringList Shown() {
    const QStringList messages = Prompter().mMessages;
    Prompter().mMessages.clear();
    return messages;
  }

  qint64 Count(const QString& sql) const { return mDb.CommittedValue(sql).toLongLong(); }
  qint64 UserRows() const { return Count("select count(*) from [User]"); }
  // The event copies of the database in its folder.
  QStringList Backups() const { return QDir(mDb.Folder()).entryList({"AL Delete Template Backup *.rsd"}, QDir::Files); }

  Clock::FixedNow mNow;
};
