#include "ClientFixture.h"

#include "core/ProgramEnums.h"
#include "framework/Clock.h"

#include <support/ScriptedPrompter.h>
#include <QLocale>

namespace {

using basMain::GoalsEnum;

class ClientQueries : public ClientFixture {};

TEST_F(ClientQueries, UserListOrdersClientsAndTemplates) {
  // Binary text order: "O'Brien" < "Template" < "Ångström".
  struct Case {
    bool templates, clientsFirst;
    QList<qint64> ids;
  };
  for (const Case& c : {Case{false, false, {1, 2}}, Case{false, true, {1, 2}}, Case{true, false, {1, 3, 2}},
                        Case{true, true, {1, 2, 3}}}) {
    EXPECT_EQ(Ids(Db().UserList(c.templates, c.clientsFirst), "UserID"), c.ids) << c.templates << c.clientsFirst;
  }
  const RecordSetRef rows = Db().UserList(false, false);
  EXPECT_EQ(rows->FieldCount(), 6);
  EXPECT_EQ(rows->Field("LastName").StringValue(), QStringLiteral("O'Brien"));
  EXPECT_EQ(Ids(Db().TemplatesGetList(), "UserID"), QList<qint64>{3});
}

TEST_F(ClientQueries, TemplateMatchWantsMasterOneAndExactFigures) {
  Exec(R"sql(INSERT INTO [User] (UserID, LastName, Master, BaseMetabolicRate, WeightGoals)
             VALUES (9, 'Later', 1, 1800, 0), (7, 'Other master', 2, 1800, 0), (8, 'Gain', 1, 1800, 2))sql");
  EXPECT_EQ(Db().UserGetTemplateMatch(1800, GoalsEnum::Lose), 3);  // the lowest of 3 and 9
  EXPECT_EQ(Db().UserGetTemplateMatch(1800, GoalsEnum::Gain), 8);
  for (auto [calories, goal] : {std::pair{1801, GoalsEnum::Lose}, std::pair{1800, GoalsEnum::Maintain},
                                std::pair{2000, GoalsEnum::Lose}}) {  // 2000 is a client's, not a template's
    const RuntimeException error =
        Raised([&, calories = calories, goal = goal] { Db().UserGetTemplateMatch(calories, goal); });
    EXPECT_EQ(error.ErrorNumber, 0);
    EXPECT_EQ(error.Message, QStringLiteral("Record not found."));
  }
}

TEST_F(ClientQueries, UserCountAndUserGet) {
  EXPECT_EQ(Db().UserCount(), 2);
  EXPECT_EQ(Ids(Db().UserGet(2), "UserID"), QList<qint64>{2});
  EXPECT_EQ(Db().UserGet(2)->Field("FirstName").StringValue(), QStringLiteral("Zoë"));
  EXPECT_EQ(Db().UserGet(2)->Field("TransferID").StringValue(), QStringLiteral("it's-2"));
  EXPECT_EQ(Ids(Db().UserGet(0), "UserID"), (QList<qint64>{1, 2, 3}));
  EXPECT_EQ(Ids(Db().UserGet(-4), "UserID"), (QList<qint64>{1, 2, 3}));
  EXPECT_TRUE(Db().UserGet(99)->Eof());

  Exec("DELETE FROM [User] WHERE Master = 0");
  EXPECT_EQ(Db().UserCount(), 0);
}

TEST_F(ClientQueries, DuplicateCheck) {
  const QDate ann(1980, 5, 1);
  struct Case {
    const char* last;
    const char* first;
    QDateTime birth;
    bool duplicate;
  };
  for (const Case& c : {
           Case{"O'Brien", "Ann", QDateTime(ann, QTime(0, 0)), true},
           Case{"O'Brien", "Ann", QDateTime(ann, QTime(15, 30, 12)), true},  // the time of day is cut off
           Case{"o'brien", "Ann", QDateTime(ann, QTime(0, 0)), false},       // names compare exactly
           Case{"O'Brien", "Ann", QDateTime(ann.addDays(1), QTime(0, 0)), false},
           Case{"Ångström", "Zoë", QDateTime(QDate(1975, 2, 3), QTime(8, 0)), true},
           Case{"Template", "Lose", QDateTime(QDate(1900, 1, 1), QTime(0, 0)), true},  // templates count too
       }) {
    EXPECT_EQ(Db().UserCheckDuplicate(QString::fromUtf8(c.last), QString::fromUtf8(c.first), c.birth), c.duplicate)
        << c.last << " " << c.birth.toString().toStdString();
  }
  EXPECT_THROW(Db().UserCheckDuplicate("O'Brien", "Ann", NullableDate()), NilObjectException);
}

TEST_F(ClientQueries, UserDeleteRemovesTheClientFromEveryTableAndKeepsFinancialRecords) {
  EXPECT_EQ(Db().UserDelete(1), QStringLiteral("OK"));
  for (const QString& table : ClientTables()) {
    EXPECT_EQ(CommittedRows(table, 1), 0) << table.toStdString();
    EXPECT_EQ(CommittedRows(table, 2), 1) << table.toStdString();
  }
  for (const QString& table : FinancialTables()) EXPECT_EQ(CommittedRows(table, 1), 1) << table.toStdString();
  EXPECT_EQ(Db().UserDelete(99), QStringLiteral("OK"));
  EXPECT_EQ(CommittedRows("User", 2), 1);
}

TEST_F(ClientQueries, UserDeleteThatFailsAtTheLastTableDeletesNothing) {
  Exec(R"sql(CREATE TRIGGER keep_override BEFORE DELETE ON CustomDietaryValues
             BEGIN SELECT RAISE(ABORT, 'override is locked'); END)sql");
  const RuntimeException error = Raised([&] { Db().UserDelete(1); });
  EXPECT_EQ(error.Message, QStringLiteral("override is locked"));
  EXPECT_FALSE(mDb.Connection().InTransaction());
  for (const QString& table : ClientTables()) {
    EXPECT_EQ(CommittedRows(table, 1), 1) << table.toStdString();
    const RecordSetRef rows =
        mDb.Connection().SQLSelect(QStringLiteral("select count(*) from [%1] where UserID = 1").arg(table));
    EXPECT_EQ(rows->IdxField(1).IntegerValue(), 1) << table.toStdString();
  }
  // The object is usable afterwards.
  Exec("DROP TRIGGER keep_override");
  EXPECT_EQ(Db().UserDelete(1), QStringLiteral("OK"));
  EXPECT_EQ(CommittedRows("CustomDietaryValues", 1), 0);
}

TEST_F(ClientQueries, UserDeleteInsideANestedTransactionWaitsForTheOutermostClose) {
  Db().SqlTransactionOpen();
  Db().SqlTransactionOpen();
  EXPECT_EQ(Db().UserDelete(1), QStringLiteral("OK"));
  Db().SqlTransactionClose();
  EXPECT_EQ(CommittedRows("User", 1), 1);
  EXPECT_EQ(CommittedRows("MealItem", 1), 1);
  Db().SqlTransactionClose();
  EXPECT_EQ(CommittedRows("User", 1), 0);
  EXPECT_EQ(CommittedRows("MealItem", 1), 0);
}

TEST_F(ClientQueries, GoalAndOverrideUpdates) {
  Db().UserGoalUpdate(1, QDateTime(QDate(2024, 4, 2), QTime(17, 45)), 61.5, QDateTime(QDate(2024, 9, 30), QTime(9, 1)));
  EXPECT_EQ(mDb.CommittedValue("select GoalStartDate from [User] where UserID = 1").toString(),
            QStringLiteral("2024-04-02 00:00:00"));
  EXPECT_EQ(mDb.CommittedValue("select GoalDate from [User] where UserID = 1").toString(),
            QStringLiteral("2024-09-30 00:00:00"));
  EXPECT_EQ(mDb.CommittedValue("select GoalWeight from [User] where UserID = 1").toDouble(), 61.5);
  EXPECT_EQ(mDb.CommittedValue("select GoalWeight from [User] where UserID = 2"), QVariant());
  EXPECT_THROW(Db().UserGoalUpdate(2, QDate(2024, 1, 1), 60, NullableDate()), NilObjectException);
  EXPECT_EQ(mDb.CommittedValue("select GoalWeight from [User] where UserID = 2"), QVariant());

  // The decimal point stays a point whatever the user's locale.
  LocaleScope german{QLocale(QLocale::German, QLocale::Germany)};
  Db().UserOverrideUpdate(2, true, 1850.5, 25, 30, 45);
  const RecordSetRef row = Db().UserGet(2);
  EXPECT_EQ(row->Field("UserOverride").IntegerValue(), 1);
  EXPECT_EQ(row->Field("BaseMetabolicRate").DoubleValue(), 1850.5);
  EXPECT_EQ(row->Field("ProteinRatio").IntegerValue(), 25);
  EXPECT_EQ(row->Field("FatRatio").IntegerValue(), 30);
  EXPECT_EQ(row->Field("CarbohydrateRatio").IntegerValue(), 45);
  Db().UserOverrideUpdate(2, false, 2100, 20, 30, 50);
  EXPECT_EQ(mDb.CommittedValue("select UserOverride || '/' || BaseMetabolicRate from [User] where UserID = 2"),
            QStringLiteral("0/2100.0"));
}

TEST_F(ClientQueries, EmailAndUploadMark) {
  const QString email = QStringLiteral("zoë.o'hara@exämple.org");
  Db().UserEditEmail(email, 2);
  Db().WebUploadUpdateUser(2);
  const RecordSetRef row = Db().UserGet(2);
  EXPECT_EQ(row->Field("Email1").StringValue(), email);
  EXPECT_TRUE(row->Field("WebUpload").BooleanValue());
  EXPECT_FALSE(Db().UserGet(1)->Field("WebUpload").BooleanValue());
  EXPECT_EQ(Db().UserExportList(), nullptr);
}

TEST_F(ClientQueries, DeleteByTransferIdDeletesEveryClientCarryingIt) {
  Exec("UPDATE [User] SET TransferID = 'sample' WHERE UserID IN (1, 2)");
  EXPECT_EQ(Db().UserDeleteByTransferId("sample"), QStringLiteral("OK"));
  for (const QString& table : ClientTables()) {
    EXPECT_EQ(CommittedRows(table, 1), 0) << table.toStdString();
    EXPECT_EQ(CommittedRows(table, 2), 0) << table.toStdString();
  }
  EXPECT_EQ(CommittedRows("User", 3), 1);
}

TEST_F(ClientQueries, DeleteByTransferIdQuotesAndAnswers) {
  EXPECT_EQ(Db().UserDeleteByTransferId("nobody"), QStringLiteral("OK"));
  EXPECT_EQ(Db().UserDeleteByTransferId("it's-2"), QStringLiteral("OK"));
  EXPECT_EQ(CommittedRows("User", 2), 0);
  EXPECT_EQ(CommittedRows("User", 1), 1);

  // A failing lookup is answered, not raised.
  TempDatabase noSchema{false};
  EXPECT_EQ(noSchema.Db().UserDeleteByTransferId("client-1"), QStringLiteral("ERROR"));
}

}  // namespace
