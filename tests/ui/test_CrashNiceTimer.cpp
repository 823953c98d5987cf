#include "data/clsDatabase.h"
#include "framework/SQLiteDatabase.h"
#include "support/TempDatabase.h"
#include "ui/CrashNiceTimerKX.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char* kDatabaseVariable = "ALIMORA_CRASH_TEST_DATABASE";

TEST(CrashNiceTimerKX, OneInstanceCreatedSwitchedOff) {
  CrashNiceTimerKX* timer = CrashNiceTimerKX::Singleton();
  EXPECT_EQ(CrashNiceTimerKX::Singleton(), timer);
  EXPECT_EQ(timer->Mode(), Timer::ModeOff);
  EXPECT_FALSE(timer->IsArmed());
}

TEST(CrashNiceTimerKX, ACancelledRunLeavesTheProcessRunning) {
  CrashNiceTimerKX* timer = CrashNiceTimerKX::Singleton();
  timer->Run(50);
  EXPECT_TRUE(timer->IsArmed());
  timer->Cancel();
  QTest::qWait(300);
  EXPECT_FALSE(timer->IsArmed());
}

// The database named by the parent, as the program's database of a child run.
std::shared_ptr<SQLiteDatabase> ConnectChild(clsDatabase& database) {
  const QString path = qEnvironmentVariable(kDatabaseVariable);
  if (path.isEmpty()) return nullptr;
  auto connection = std::make_shared<SQLiteDatabase>(FolderItem(path));
  if (!connection->Connect()) return nullptr;
  database.SetConnection(connection);
  CrashNiceTimerKX::Singleton()->WatchDatabase([&database] { return &database; });
  return connection;
}

// Runs one child test in a process of its own on the database; its output.
QString RunChild(const QString& test, const QString& path, QProcess& child) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kDatabaseVariable), path);
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + test});
  EXPECT_TRUE(child.waitForFinished(60000));
  return QString::fromLocal8Bit(child.readAllStandardOutput());
}

// Run by the test below in a process of its own: holds an uncommitted write
// on the database, arms the timer, arms it again before it fires and waits.
TEST(CrashNiceTimerKXChild, DISABLED_EndsTheProcess) {
  clsDatabase database;
  const std::shared_ptr<SQLiteDatabase> connection = ConnectChild(database);
  ASSERT_TRUE(connection);
  connection->SQLExecute(QStringLiteral("INSERT INTO Notes (Body) VALUES ('uncommitted')"));
  ASSERT_FALSE(connection->Error());

  CrashNiceTimerKX* timer = CrashNiceTimerKX::Singleton();
  timer->Run(2000);
  QTest::qWait(1200);
  timer->Run(2000);
  QTest::qWait(1200);
  std::printf("still running after the first period\n");
  std::fflush(stdout);
  QTest::qWait(10000);
  std::printf("the timer never ended the process\n");
  std::exit(3);
}

// Run by the test below: a write under way when the timer fires commits a
// moment later; the end waits for it.
TEST(CrashNiceTimerKXChild, DISABLED_WaitsForTheWriteUnderWay) {
  clsDatabase database;
  const std::shared_ptr<SQLiteDatabase> connection = ConnectChild(database);
  ASSERT_TRUE(connection);
  connection->SQLExecute(QStringLiteral("INSERT INTO Notes (Body) VALUES ('finished')"));
  ASSERT_FALSE(connection->Error());
  CrashNiceTimerKX::Singleton()->Run(200);
  QTest::qWait(1500);
  connection->Commit();
  QTest::qWait(10000);
  std::exit(3);
}

namespace {

// The database of a child run: one committed note.
QString NotesDatabase(const QTemporaryDir& folder) {
  const QString path = folder.filePath(QStringLiteral("AL.rsd"));
  SQLiteDatabase setup{FolderItem(path)};
  EXPECT_TRUE(setup.CreateDatabaseFile());
  setup.SQLExecute(QStringLiteral("CREATE TABLE Notes (Body TEXT)"));
  setup.SQLExecute(QStringLiteral("INSERT INTO Notes (Body) VALUES ('committed')"));
  setup.Commit();
  EXPECT_FALSE(setup.Error());
  return path;
}

}  // namespace

TEST(CrashNiceTimerKX, TheEndWaitsForAWriteUnderWayToCommit) {
  QTemporaryDir folder;
  const QString path = NotesDatabase(folder);
  QProcess child;
  const QString output =
      RunChild(QStringLiteral("CrashNiceTimerKXChild.DISABLED_WaitsForTheWriteUnderWay"), path, child);
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_EQ(ValueInFile(path, QStringLiteral("SELECT COUNT(*) FROM Notes")).toLongLong(), 2);
}

TEST(CrashNiceTimerKX, EndsTheProcessOnePeriodAfterTheLastRunWithTheDatabaseClosed) {
  QTemporaryDir folder;
  const QString path = NotesDatabase(folder);
  QProcess child;
  const QString output = RunChild(QStringLiteral("CrashNiceTimerKXChild.DISABLED_EndsTheProcess"), path, child);

  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("still running after the first period"))) << output.toStdString();
  EXPECT_FALSE(output.contains(QStringLiteral("[  PASSED  ]"))) << "the process ended inside the test";
  // Closed, not abandoned: the pending write was rolled back and no journal is left.
  EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
  EXPECT_EQ(ValueInFile(path, QStringLiteral("SELECT COUNT(*) FROM Notes")).toLongLong(), 1);
}

}  // namespace
