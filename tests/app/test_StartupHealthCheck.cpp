#include "StartupFixture.h"

#include "app/clsRegistry.h"
#include "clients/basCalculations.h"
#include "clients/clsUser.h"
#include "data/clsDataInfo.h"
#include "maintenance/UpkeepTables.h"
#include "maintenance/gui/MaintenanceWindows.h"
#include "maintenance/gui/UpkeepWindows.h"
#include "maintenance/gui/frmHealthCheckRunning.h"
#include "reports/clsNspDesc.h"
#include "support/ModalScript.h"

#include <QPointer>
#include <functional>

namespace {

// Starts the program and waits for the after-launch check's window to come
// and go by itself.
bool StartBehindTheCheck(const std::function<bool()>& start) {
  bool started = false;
  EXPECT_TRUE(WithModal<frmHealthCheckRunning>([&] { started = start(); },
                                               [](frmHealthCheckRunning* w) {
                                                 const QPointer<frmHealthCheckRunning> window = w;
                                                 EXPECT_TRUE(QTest::qWaitFor(
                                                     [&] { return window.isNull() || !window->isVisible(); }, 30000));
                                               },
                                               40000));
  return started;
}

// Preferences of an earlier run of this version, so the start goes straight
// to the database.
void StoreEarlierRun() {
  clsRegistry store;
  store.SetPreference("FirstRunComplete", true);
  store.SetPreference("LastRunAppVersion", clsAppManager().RunningVersion());
  store.StorePreferences();
}

// The reference rows as the 2019 patch left them: the label's values
// written over the reference intakes of every supplied age group.
QString ReferenceRowsOfThe2019Patch() {
  QStringList statements;
  const QStringList& groups = UpkeepTables::RdaAgeGroups();
  for (qsizetype group = 0; group < groups.size(); ++group) {
    QStringList assignments;
    for (const UpkeepTables::RdaColumn& column : UpkeepTables::RdaValues()) {
      assignments << column.Column + " = " + QString::number(column.Values[size_t(group)], 'g', 17);
    }
    statements << "update RDAValues set " + assignments.join(", ") + " where AgeGroup = '" + groups[group] + "'";
  }
  return statements.join("; ") + "; ";
}

}  // namespace

// A real start with the maintenance windows installed: the after-launch
// check runs behind its window on the file start-up opened.
TEST_F(StartupTest, AStartRunsTheAfterLaunchCheckOnTheOpenedFile) {
  CopyTemplate(DataPath(),
               "insert into Handout (ID, Name, Heading, Handout) values (901, 'Tea', 'Drink', 'Hot'), "
               "(902, 'Tea', 'Drink', 'Hot')");
  StoreEarlierRun();
  MaintenanceWindows::Install();

  EXPECT_TRUE(StartBehindTheCheck([&] { return Start(); }));
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join('\n').toStdString();
  EXPECT_EQ(InDatabase("select count(*) from Handout where ID in (901, 902)"), QVariant(qlonglong(1)));
  EXPECT_EQ(InDatabase("select count(*) from DataInfo where Name = 'Check_VacuumAnalyze'"), QVariant(qlonglong(1)));
  // The steps after the check still come, from the services below the windows.
  EXPECT_EQ(mMaintenance->mCalls, QStringList({"Patch_PrimaryKeys", "DuplicateCountEstimate"}));
}

// A file an older release left: the start repairs its keys, then the
// after-launch check runs every one-time patch on its own connection.
TEST_F(StartupTest, AnOlderFileIsBroughtUpToDateOnceKeepingTheConsultantsRows) {
  CopyTemplate(
      DataPath(),
      // Handout lost its key and holds its columns in another order, with a
      // column of its own; 3 is a supplied handout, 40 the consultant's.
      "drop table Handout; create table Handout (Heading Text, Handout Text, Notes Text, Name Text, ID Integer); "
      "insert into Handout (ID, Name, Heading, Handout, Notes) values "
      "(3, 'Old fruit', 'Old heading', 'old.pdf', 'kept'), (40, 'My Handout', 'Mine', 'mine.pdf', 'own'); "
      // A measure in use where the web food list needs another one.
      "insert into Measure (MeasureID, Description) values (11773, 'Snack bar'); "
      "update Measure set Description = 'tbsp' where MeasureID = 7; "
      "insert into Food (FoodID, Name, Master) values (500, 'Granola bar', 1); "
      "insert into FoodMeasure (FoodID, MeasureID, GramWeight) values (500, 11773, 40); "
      "insert into MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, MeasureID) "
      "values (1, '2024-05-01 00:00:00', 1, 500, 40, 'Snack bar', 1, 11773); " +
          ReferenceRowsOfThe2019Patch() +
          "insert into RDAValues (AgeGroup, VitaminA, VitaminD, VitaminE, VitaminC, Thiamin, Riboflavin, Niacin, "
          "VitaminB6, Folate, VitaminB12, Calcium, Phosphorus, Magnesium, Iron, Zinc, Iodine, Selenium, Potassium) "
          "values ('Senior', 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2); "
          "create table FoodServings (FoodID Integer); "
          "delete from DataInfo where Name = 'Patch_Duplicate_FoodMeasures'");
  StoreEarlierRun();
  UpkeepWindows::Install();
  MaintenanceWindows::Install();

  EXPECT_TRUE(StartBehindTheCheck([&] { return Start(); }));
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join('\n').toStdString();
  Stop();

  const QString markers = QStringLiteral(
      "select group_concat(Name, ' ') from (select Name from DataInfo where Name like 'Patch%' order by Name)");
  EXPECT_EQ(InDatabase(markers).toString(),
            "Patch_Aus_FoodIDs Patch_Drop_FoodServings Patch_Duplicate_FoodMeasures Patch_FixOldMainFoods "
            "Patch_FixedFamPrimaryKey Patch_FlagTexts Patch_Handout_12_1_5 Patch_MeasureId_Starting_Id "
            "Patch_MeasureId_Web_Conflict "
            "Patch_Measure_7_9 Patch_Missing_Measures Patch_PrimaryKeys Patch_Qelvora Patch_Rda_Values_2019_01_26 "
            "Patch_Reference_Intakes Patch_ServingWeights Patch_SiteMethod");

  // Keyed again, every value in its own column: the supplied handout is
  // replaced, the consultant's kept with the column only it had.
  EXPECT_EQ(InDatabase("select name from pragma_table_info('Handout') where pk = 1").toString(), "ID");
  EXPECT_EQ(InDatabase("select group_concat(Row, ' / ') from (select Name || '|' || Heading || '|' || Handout || "
                       "'|' || coalesce(Notes, '') as Row from Handout where ID in (3, 40) order by ID)")
                .toString(),
            "Fruits and Weight Loss|Fruits and Weight Loss|fruit and weight loss.pdf| / My Handout|Mine|mine.pdf|own");
  // The measure in use moved out of the way with its food measure and meal item.
  EXPECT_EQ(InDatabase("select Description from Measure where MeasureID = 11773").toString(), "1 bar (75 ml)");
  EXPECT_EQ(InDatabase("select Description from Measure where MeasureID = 70005").toString(), "Snack bar");
  EXPECT_EQ(InDatabase("select MeasureID from MealItem where FoodID = 500").toInt(), 70005);
  EXPECT_EQ(InDatabase("select MeasureID from FoodMeasure where FoodID = 500 and GramWeight = 40").toInt(), 70005);
  EXPECT_EQ(InDatabase("select Description from Measure where MeasureID = 7").toString(), "tablespoon");
  // The clients' reference intakes are back, the label's values apart.
  EXPECT_EQ(InDatabase("select Iron || '/' || Calcium from RDAValues where AgeGroup = 'AdultMale'").toString(),
            "8.0/1000.0");
  EXPECT_EQ(InDatabase("select Folate from RDAValues where AgeGroup = 'Lactating'").toDouble(), 500);
  EXPECT_EQ(InDatabase("select Amount from LabelDailyValue where Nutrient = 'Calc'").toDouble(), 1300);
  EXPECT_EQ(InDatabase("select VitaminA from RDAValues where AgeGroup = 'Senior'").toDouble(), 2);
  EXPECT_EQ(InDatabase("select count(*) from sqlite_master where name = 'FoodServings'").toInt(), 0);

  // A second start changes none of it. The markers are set back to an
  // earlier moment first, so a patch that ran again would show.
  RunOn(DataPath(),
        "update DataInfo set Value = '2020-01-01 00:00:00' where Name like 'Patch%' and "
        "Value <> 'Not Needed'");
  const QString contents = QStringLiteral(
      "select (select group_concat(Name || '=' || Value, ';') from DataInfo) || "
      "(select group_concat(ID || Name || Heading || Handout || coalesce(Notes, ''), ';') from Handout) || "
      "(select count(*) || '/' || group_concat(MeasureID || Description, ';') from Measure) || "
      "(select group_concat(MeasureID || ':' || GramWeight, ';') from FoodMeasure where FoodID = 500) || "
      "(select group_concat(MeasureID, ';') from MealItem where FoodID = 500) || "
      "(select group_concat(AgeGroup || VitaminA || VitaminE, ';') from RDAValues) || "
      "(select group_concat(sql, ';') from sqlite_master)");
  const QString before = InDatabase(contents).toString();
  ASSERT_FALSE(before.isEmpty());
  EXPECT_TRUE(StartBehindTheCheck([&] { return Start(); }));
  Stop();
  EXPECT_EQ(InDatabase(contents).toString(), before);
}

// A consultant's first day: a new file made from the template, the
// after-launch check behind its window, then the clients' targets as the
// profile report reads them: the reference intakes of their age group and
// sex, their energy by the FAO/WHO/UNU bands, their alcohol and caffeine.
TEST_F(StartupTest, AFirstStartsClientsGetTheirReferenceIntakesEnergyBandsAndLimits) {
  MaintenanceWindows::Install();
  EXPECT_TRUE(StartBehindTheCheck([&] { return Start(); }));
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join('\n').toStdString();
  EXPECT_TRUE(clsDataInfo::HasValue(*mManager->ALDB, "Patch_Rda_Values_2019_01_26"));
  EXPECT_TRUE(clsDataInfo::HasValue(*mManager->ALDB, "Patch_Reference_Intakes"));

  struct Client {
    const char* Who;
    int Age;
    basMain::GenderEnum Gender;
    bool Lactating;
    double Kilograms;
    double Iron, Calcium, Folate;  // mg, mg, mcg
    double RestingEnergy;          // kcal
    double Alcohol, Caffeine;      // g, mg
  };
  using basMain::GenderEnum;
  const Client clients[] = {
      {"man of 52", 52, GenderEnum::Male, false, 80, 8, 1000, 400, 11.6 * 80 + 879, 14, 400},
      {"woman of 34", 34, GenderEnum::Female, false, 60, 18, 1000, 400, 8.7 * 60 + 829, 14, 400},
      // From 12 the reference group is her sex's; no alcohol, 2.5 mg of
      // caffeine a kg.
      {"girl of 14", 14, GenderEnum::Female, false, 50, 18, 1000, 400, 12.2 * 50 + 746, 0, 125},
      {"woman of exactly 30", 30, GenderEnum::Female, false, 68, 18, 1000, 400, 8.7 * 68 + 829, 14, 400},
      {"man of exactly 60", 60, GenderEnum::Male, false, 80, 8, 1000, 400, 13.5 * 80 + 487, 14, 400},
      {"lactating woman of 28", 28, GenderEnum::Female, true, 65, 9, 1000, 500, 14.7 * 65 + 496, 0, 0},
  };
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Who);
    clsUser client;
    client.BirthDate = NullableDate(QDate::currentDate().addYears(-c.Age));
    client.Gender = c.Gender;
    client.Lactation = c.Lactating;
    client.Weight(c.Kilograms * 2.2);
    client.BaseMetabolicRate = 2000;
    client.UserOverride = true;
    clsNspDesc profile;
    profile.LoadDefaultReport();
    profile.LoadGoals(client);
    EXPECT_DOUBLE_EQ(profile.GetGoal("Iron"), c.Iron);
    EXPECT_DOUBLE_EQ(profile.GetGoal("Calc"), c.Calcium);
    EXPECT_DOUBLE_EQ(profile.GetGoal("Folate"), c.Folate);
    EXPECT_NEAR(basCalculations::REE(c.Gender, client.BirthDate, c.Kilograms), c.RestingEnergy, 1e-9);
    EXPECT_DOUBLE_EQ(profile.GetGoal("Alcohol"), c.Alcohol);
    EXPECT_DOUBLE_EQ(profile.GetGoal("Caffeine"), c.Caffeine);
    // The label's values are not the clients'.
    EXPECT_NE(profile.GetGoal("Calc"), 1300);
  }
  Stop();
}
