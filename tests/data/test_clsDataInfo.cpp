#include "app/basMain.h"
#include "data/clsDataInfo.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

qint64 RecordIdOf(TempDatabase& db, const QString& name) {
  return db
      .CommittedValue(QStringLiteral("select RecordId from DataInfo where Name = ") + clsDatabase::EscStringParam(name))
      .toLongLong();
}

}  // namespace

TEST(clsDataInfo, NewNamesTakeTheNextRecordIdAndStoredNamesKeepTheirs) {
  TempDatabase db;
  EXPECT_EQ(clsDataInfo::NextAvailableId(), 1);
  clsDataInfo::StoreValue(QStringLiteral("First"), QStringLiteral("a"));
  clsDataInfo::StoreValue(QStringLiteral("Second"), QStringLiteral("b"));
  clsDataInfo::StoreValue(QStringLiteral("First"), QStringLiteral("changed"));
  EXPECT_EQ(RecordIdOf(db, "First"), 1);
  EXPECT_EQ(RecordIdOf(db, "Second"), 2);
  // Committed at once: another connection sees it.
  EXPECT_EQ(db.CommittedValue("select Value from DataInfo where Name = 'First'"), QVariant("changed"));
  EXPECT_EQ(db.CommittedValue("select count(*) from DataInfo"), QVariant(qlonglong(2)));
}

TEST(clsDataInfo, StoreTakesPartInTheCallersNestedTransaction) {
  TempDatabase db;
  // Rolled back with the outer transaction: no value is left.
  db.Db().SqlTransactionOpen();
  clsDataInfo::StoreValue(QStringLiteral("Patch_Example"), NullableDate::FromParts(2019, 1, 26, 14, 5, 9));
  EXPECT_EQ(db.CommittedValue("select count(*) from DataInfo"), QVariant(qlonglong(0)));
  db.Db().SqlTransactionRollback(false);
  EXPECT_FALSE(clsDataInfo::HasValue(QStringLiteral("Patch_Example")));
  EXPECT_EQ(db.CommittedValue("select count(*) from DataInfo"), QVariant(qlonglong(0)));

  // Committed with it at the outermost close, deletes alike.
  clsDataInfo::StoreValue(QStringLiteral("Gone"), QStringLiteral("x"));
  db.Db().SqlTransactionOpen();
  db.Db().SqlTransactionOpen();
  clsDataInfo::StoreValue(QStringLiteral("Patch_Example"), NullableDate::FromParts(2019, 1, 26, 14, 5, 9));
  clsDataInfo::DeleteValue(QStringLiteral("Gone"));
  db.Db().SqlTransactionClose();
  EXPECT_EQ(db.CommittedValue("select count(*) from DataInfo where Name = 'Patch_Example'"), QVariant(qlonglong(0)));
  db.Db().SqlTransactionClose();
  EXPECT_EQ(db.CommittedValue("select Value from DataInfo where Name = 'Patch_Example'"),
            QVariant("2019-01-26 14:05:09"));
  EXPECT_EQ(db.CommittedValue("select count(*) from DataInfo where Name = 'Gone'"), QVariant(qlonglong(0)));
}

TEST(clsDataInfo, MissingAndEmptyValuesReadAlikeButOnlyOneExists) {
  TempDatabase db;
  clsDataInfo::StoreValue(QStringLiteral("Empty"), QString());
  EXPECT_EQ(clsDataInfo::LoadValue(QStringLiteral("Empty")), QString());
  EXPECT_EQ(clsDataInfo::LoadValue(QStringLiteral("Missing")), QString());
  EXPECT_TRUE(clsDataInfo::HasValue(QStringLiteral("Empty")));
  EXPECT_FALSE(clsDataInfo::HasValue(QStringLiteral("Missing")));
  EXPECT_EQ(clsDataInfo::LoadRecordByName(QStringLiteral("Missing")), nullptr);
}

TEST(clsDataInfo, NamesMatchExactlyAndMayHoldQuotes) {
  TempDatabase db;
  clsDataInfo::StoreValue(QStringLiteral("O'Brien's fact"), QStringLiteral("x'y"));
  EXPECT_EQ(clsDataInfo::LoadValue(QStringLiteral("O'Brien's fact")), QStringLiteral("x'y"));
  clsDataInfo::StoreValue(QStringLiteral("Patch_Qelvora"), QStringLiteral("lower"));
  clsDataInfo::StoreValue(QStringLiteral("PATCH_QELVORA"), QStringLiteral("upper"));
  EXPECT_EQ(clsDataInfo::LoadValue(QStringLiteral("Patch_Qelvora")), QStringLiteral("lower"));
  EXPECT_EQ(clsDataInfo::LoadValue(QStringLiteral("PATCH_QELVORA")), QStringLiteral("upper"));
}

TEST(clsDataInfo, LoadValueIntegerFallsBackToTheDefault) {
  TempDatabase db;
  EXPECT_EQ(clsDataInfo::LoadValueInteger(QStringLiteral("DatabaseVersion"), 13), 13);
  const struct {
    const char* stored;
    qint64 expected;
  } cases[] = {{"14", 14}, {"12.7", 12}, {"-3.9", -3}, {"abc", 13}, {"", 13}, {"14abc", 13}};
  for (const auto& c : cases) {
    clsDataInfo::StoreValue(QStringLiteral("DatabaseVersion"), QString::fromUtf8(c.stored));
    EXPECT_EQ(clsDataInfo::LoadValueInteger(QStringLiteral("DatabaseVersion"), 13), c.expected) << c.stored;
  }
}

TEST(clsDataInfo, WithoutADatabaseOnlyTheIntegerReadAndTheIdAreQuiet) {
  clsDatabase unconnected;
  basMain::SetALDB(&unconnected);
  EXPECT_EQ(clsDataInfo::LoadValueInteger(QStringLiteral("DatabaseVersion"), 13), 13);
  EXPECT_EQ(clsDataInfo::NextAvailableId(), 0);
  for (const auto& call : std::initializer_list<std::function<void()>>{
           [] { clsDataInfo::HasValue(QStringLiteral("x")); }, [] { clsDataInfo::LoadValue(QStringLiteral("x")); },
           [] { clsDataInfo::StoreValue(QStringLiteral("x"), QStringLiteral("y")); }}) {
    const RuntimeException error = Raised(call);
    EXPECT_EQ(error.ErrorNumber, -1);
    EXPECT_EQ(error.Message, QStringLiteral("No database open"));
  }
  basMain::SetALDB(nullptr);
}

TEST(clsDataInfo, ADatabaseErrorIsRaisedWithItsOwnMessage) {
  TempDatabase db(false);  // no DataInfo table
  const RuntimeException error = Raised([] { clsDataInfo::HasValue(QStringLiteral("x")); });
  EXPECT_TRUE(error.Message.contains(QStringLiteral("no such table"))) << error.Message.toStdString();
}

// A value holding a NUL character is refused alike whether its name is new
// or stored already, and nothing is written either way.
TEST(clsDataInfo, AValueHoldingANulIsRefusedOnInsertAndUpdateAlike) {
  TempDatabase db;
  clsDataInfo::StoreValue(QStringLiteral("Stored"), QStringLiteral("before"));
  const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
  for (const char* name : {"Stored", "New"}) {
    SCOPED_TRACE(name);
    const RuntimeException refused = Raised([&] { clsDataInfo::StoreValue(QString::fromLatin1(name), nul); });
    EXPECT_EQ(refused.Message,
              QString::fromUtf8("A text holds a NUL character and cannot be written to the database: \"a\u2400b\""));
    EXPECT_EQ(db.CommittedValue("select group_concat(Name || '=' || Value, ',') from DataInfo"),
              QVariant("Stored=before"));
    EXPECT_EQ(db.Db().SqlTransactionCount, 0);
  }
}
