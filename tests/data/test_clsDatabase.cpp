#include "data/clsDatabase.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>

namespace {

// A plain table with a unique key, so a repeated key makes a write fail.
class clsDatabaseTest : public ::testing::Test {
protected:
  void SetUp() override {
    mDb.Connection().SQLExecute("create table T (ID Integer primary key, Name Text)");
    mDb.Connection().Commit();
  }

  void Write(int id) {
    mDb.Connection().SQLExecute(QStringLiteral("insert into T (ID) values (%1)").arg(id));
    mDb.Db().CommitSqlExecute();
  }
  qint64 Committed() const { return mDb.CommittedValue("select count(*) from T").toLongLong(); }
  QByteArray FileDigest() const {
    QFile file(mDb.Path());
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
  }

  TempDatabase mDb{false};
};

TEST_F(clsDatabaseTest, VerifySqlSelect) {
  clsDatabase& db = mDb.Db();
  const RecordSetRef empty = mDb.Connection().SQLSelect("select * from T");
  EXPECT_EQ(db.VerifySqlSelect(empty, true), empty);  // empty passes even when required
  EXPECT_EQ(db.VerifySqlSelect(nullptr, false), nullptr);

  const RuntimeException missing = Raised([&] { db.VerifySqlSelect(nullptr, true); });
  EXPECT_EQ(missing.ErrorNumber, 0);
  EXPECT_EQ(missing.Message, QStringLiteral("Record not found."));

  // A pending error wins whatever was given.
  for (bool required : {false, true}) {
    const RecordSetRef failed = mDb.Connection().SQLSelect("select * from Missing");
    const RuntimeException error = Raised([&] { db.VerifySqlSelect(empty, required); });
    EXPECT_EQ(error.ErrorNumber, 1);
    EXPECT_EQ(error.Message, QStringLiteral("no such table: Missing"));
  }
}

TEST_F(clsDatabaseTest, CommitSqlExecuteCommitsAtOnceOrRollsBackAndRaises) {
  Write(1);
  EXPECT_EQ(Committed(), 1);
  mDb.Connection().SQLExecute("insert into T (ID) values (2)");
  mDb.Connection().SQLExecute("insert into T (ID) values (1)");
  const RuntimeException error = Raised([&] { mDb.Db().CommitSqlExecute(); });
  EXPECT_EQ(error.ErrorNumber, 19);
  EXPECT_EQ(error.Message, QStringLiteral("UNIQUE constraint failed: T.ID"));
  EXPECT_FALSE(mDb.Connection().InTransaction());
  EXPECT_EQ(mDb.Connection().SQLSelect("select count(*) from T")->IdxField(1).IntegerValue(), 1);
}

TEST_F(clsDatabaseTest, NestedTransactionCommitsOnceAtTheOutermostClose) {
  clsDatabase& db = mDb.Db();
  db.SqlTransactionOpen();
  EXPECT_TRUE(mDb.Connection().InTransaction());
  db.SqlTransactionOpen();
  EXPECT_EQ(db.SqlTransactionCount, 2);
  Write(1);
  Write(2);
  db.SqlTransactionClose();
  EXPECT_EQ(db.SqlTransactionCount, 1);
  EXPECT_EQ(Committed(), 0);
  EXPECT_TRUE(db.BeginTransaction());  // inside the span: sends nothing
  db.SqlTransactionClose();
  EXPECT_EQ(db.SqlTransactionCount, 0);
  EXPECT_EQ(Committed(), 2);
  EXPECT_FALSE(mDb.Connection().InTransaction());

  db.SqlTransactionClose();  // at depth 0: nothing
  EXPECT_EQ(db.SqlTransactionCount, 0);
  db.SqlTransactionCount = -3;  // counts as 0 at the next open
  db.SqlTransactionOpen();
  EXPECT_EQ(db.SqlTransactionCount, 1);
  db.SqlTransactionClose();
}

TEST_F(clsDatabaseTest, AFailureAtDepthTwoRollsBackEverythingAndEndsTheSpan) {
  clsDatabase& db = mDb.Db();
  Write(1);
  const QByteArray before = FileDigest();
  db.SqlTransactionOpen();
  Write(2);
  db.SqlTransactionOpen();
  Write(3);
  const RuntimeException error = Raised([&] { Write(1); });
  EXPECT_EQ(error.ErrorNumber, 19);
  // The rollback ended the whole transaction, and the depth with it.
  EXPECT_EQ(db.SqlTransactionCount, 0);
  EXPECT_FALSE(mDb.Connection().InTransaction());
  // The caller's handler rolls back without raising anything more.
  db.SqlTransactionRollback(false);
  EXPECT_EQ(db.SqlTransactionCount, 0);
  EXPECT_EQ(FileDigest(), before);
  EXPECT_EQ(Committed(), 1);

  // A caller that swallowed the error and closes its levels commits nothing
  // twice, and its later writes are durable at once.
  db.SqlTransactionClose();
  db.SqlTransactionClose();
  Write(4);
  EXPECT_EQ(Committed(), 2);
}

TEST_F(clsDatabaseTest, SqlTransactionRollbackEndsEveryLevel) {
  clsDatabase& db = mDb.Db();
  db.SqlTransactionOpen();
  db.SqlTransactionOpen();
  db.SqlTransactionOpen();
  Write(1);
  db.SqlTransactionRollback(true);
  EXPECT_EQ(db.SqlTransactionCount, 0);
  db.SqlTransactionClose();
  EXPECT_EQ(Committed(), 0);
  EXPECT_EQ(mDb.Connection().SQLSelect("select count(*) from T")->IdxField(1).IntegerValue(), 0);
}

TEST_F(clsDatabaseTest, BeginTransactionReportsWhetherTheCallerMayRollBack) {
  clsDatabase& db = mDb.Db();
  EXPECT_TRUE(db.BeginTransaction());
  mDb.Connection().SQLExecute("insert into T (ID) values (1)");
  mDb.Connection().SQLExecute("insert into T (ID) values (2)");
  db.SqlErrorCheck(true);
  // The engine has a transaction open while the depth is 0: begin fails.
  EXPECT_FALSE(db.BeginTransaction());
  // The caller goes on with its statements and commits as usual.
  mDb.Connection().SQLExecute("update T set Name = 'x'");
  db.CommitTransaction();
  EXPECT_EQ(Committed(), 2);

  // A batch stopped by SqlErrorCheck keeps nothing of itself.
  EXPECT_TRUE(db.BeginTransaction());
  mDb.Connection().SQLExecute("insert into T (ID) values (3)");
  db.SqlErrorCheck(true);
  mDb.Connection().SQLExecute("insert into T (ID) values (1)");
  EXPECT_EQ(Raised([&] { db.SqlErrorCheck(true); }).ErrorNumber, 19);
  EXPECT_FALSE(mDb.Connection().InTransaction());
  EXPECT_EQ(Committed(), 2);

  // Without the roll-back flag the pending write stays for the caller to decide.
  mDb.Connection().SQLExecute("insert into T (ID) values (5)");
  mDb.Connection().SQLExecute("insert into T (ID) values (1)");
  EXPECT_EQ(Raised([&] { db.SqlErrorCheck(false); }).ErrorNumber, 19);
  EXPECT_TRUE(mDb.Connection().InTransaction());
  db.RollbackTransaction();
  EXPECT_FALSE(mDb.Connection().InTransaction());
}

TEST_F(clsDatabaseTest, VerifySqlExecuteCommitsOnRequestAtAnyDepth) {
  clsDatabase& db = mDb.Db();
  db.SqlTransactionOpen();
  mDb.Connection().SQLExecute("insert into T (ID) values (1)");
  db.VerifySqlExecute(false, true);
  EXPECT_EQ(Committed(), 0);
  db.VerifySqlExecute(true, true);
  EXPECT_EQ(Committed(), 1);
  EXPECT_EQ(db.SqlTransactionCount, 1);
  mDb.Connection().SQLExecute("insert into T (ID) values (2)");
  db.SqlTransactionClose();
  EXPECT_EQ(Committed(), 2);

  mDb.Connection().SQLExecute("insert into T (ID) values (1)");
  EXPECT_EQ(Raised([&] { db.VerifySqlExecute(true, false); }).ErrorNumber, 19);
}

// A foreign key checked at commit time makes the commit itself fail.
TEST_F(clsDatabaseTest, AFailedCommitIsRaisedNeverReportedAsSuccess) {
  SQLiteDatabase& connection = mDb.Connection();
  connection.SQLExecute("PRAGMA foreign_keys = ON");
  connection.SQLExecute("create table Child (ID Integer, TID Integer references T(ID) deferrable initially deferred)");
  connection.Commit();
  clsDatabase& db = mDb.Db();

  connection.SQLExecute("insert into Child values (1, 99)");
  const RuntimeException single = Raised([&] { db.CommitSqlExecute(); });
  EXPECT_EQ(single.ErrorNumber, 19);
  EXPECT_FALSE(connection.InTransaction());
  EXPECT_EQ(mDb.CommittedValue("select count(*) from Child").toLongLong(), 0);

  db.SqlTransactionOpen();
  connection.SQLExecute("insert into Child values (1, 99)");
  db.CommitSqlExecute();
  const RuntimeException nested = Raised([&] { db.SqlTransactionClose(); });
  EXPECT_EQ(nested.ErrorNumber, -1);
  EXPECT_EQ(nested.Message, QStringLiteral("19 FOREIGN KEY constraint failed"));
  EXPECT_EQ(db.SqlTransactionCount, 1);
  db.SqlTransactionRollback(false);
  EXPECT_EQ(db.SqlTransactionCount, 0);
  EXPECT_EQ(mDb.CommittedValue("select count(*) from Child").toLongLong(), 0);
}

TEST_F(clsDatabaseTest, QuotingDoublesApostrophesOnly) {
  const struct {
    QString text, escaped, fixed;
  } cases[] = {
      {"", "''", ""},           {"O'Brien", "'O''Brien'", "O''Brien"},
      {"''", "''''''", "''''"}, {"no quote \" \\ ;", "'no quote \" \\ ;'", "no quote \" \\ ;"},
      {"Zoë", "'Zoë'", "Zoë"},
  };
  clsDatabase& db = mDb.Db();
  for (const auto& c : cases) {
    EXPECT_EQ(db.EscString(c.text), c.escaped);
    EXPECT_EQ(clsDatabase::EscStringParam(c.text), c.escaped);
    EXPECT_EQ(db.FixQuote(c.text), c.fixed);
  }
  // A text holding a NUL character is refused: the statement would end there.
  const QString nul = QStringLiteral("x") + QChar(0) + QStringLiteral("' or 1 = 1 --");
  for (const auto& quote : std::initializer_list<std::function<QString()>>{
           [&] { return db.EscString(nul); }, [&] { return clsDatabase::EscStringParam(nul); },
           [&] { return db.FixQuote(nul); }}) {
    const RuntimeException refused = Raised([&] { quote(); });
    EXPECT_EQ(refused.ErrorNumber, -1);
    EXPECT_EQ(refused.Message,
              QString::fromUtf8("A text holds a NUL character and cannot be written to the database: \"x\u2400' or 1 = "
                                "1 --\""));
  }
  // A quoted text round-trips through a statement unchanged.
  mDb.Connection().SQLExecute("insert into T values (1, " + db.EscString("it's 'quoted'") + ")");
  db.CommitSqlExecute();
  EXPECT_EQ(mDb.CommittedValue("select Name from T").toString(), QStringLiteral("it's 'quoted'"));
}

TEST_F(clsDatabaseTest, ConnectionOperations) {
  clsDatabase& db = mDb.Db();
  EXPECT_TRUE(db.HasTable("t"));
  EXPECT_FALSE(db.HasTable("Missing"));
  Write(41);
  EXPECT_EQ(db.GetInsertId(), 41);
  mDb.Connection().SQLSelect("select * from Missing");
  EXPECT_EQ(db.GetLastErrorMessage(), QStringLiteral("no such table: Missing"));
  ASSERT_TRUE(db.GetOpenDatabaseFile().has_value());
  EXPECT_EQ(db.GetOpenDatabaseFile()->NativePath(), FolderItem(mDb.Path()).NativePath());

  db.Close();
  db.Close();
  EXPECT_FALSE(mDb.Connection().IsConnected());
  EXPECT_EQ(db.Connection(), nullptr);
  EXPECT_FALSE(db.GetOpenDatabaseFile().has_value());
  EXPECT_TRUE(db.GetLastErrorMessage().isEmpty());
}

TEST(clsDatabaseWithoutConnection, ChecksRaiseAndNestedOperationsDoNothing) {
  clsDatabase db;
  EXPECT_THROW(db.VerifySqlSelect(nullptr, false), NilObjectException);
  EXPECT_THROW(db.CommitSqlExecute(), NilObjectException);
  EXPECT_THROW(db.SqlErrorCheck(true), NilObjectException);
  EXPECT_THROW(db.HasTable("User"), NilObjectException);
  EXPECT_THROW(db.BeginTransaction(), NilObjectException);
  EXPECT_THROW(db.RollbackTransaction(), NilObjectException);
  const RuntimeException type = Raised([&] { db.GetInsertId(); });
  EXPECT_EQ(type.ErrorNumber, -1);
  EXPECT_EQ(type.Message, QStringLiteral("Invalid database type on GetInsertId"));
  db.SqlTransactionOpen();
  db.SqlTransactionClose();
  db.SqlTransactionRollback(true);
  EXPECT_EQ(db.SqlTransactionCount, 0);
  db.Close();
  EXPECT_TRUE(db.GetLastErrorMessage().isEmpty());
  EXPECT_FALSE(db.GetOpenDatabaseFile().has_value());
}

}  // namespace
