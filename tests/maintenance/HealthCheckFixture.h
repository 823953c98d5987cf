#pragma once

#include "maintenance/clsDatabaseCheck.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <QStringList>

// A real database file with the built-in tables, and a check run on its
// own thread and connection as the progress window runs it.
class HealthCheckFixture : public ::testing::Test {
protected:
  // Runs the check to its end; its error messages.
  QStringList RunToEnd(clsDatabaseCheck& check) {
    check.Connect(FolderItem(mDb.Path()));
    check.Run();
    check.Wait();
    EXPECT_EQ(check.State(), Thread::ThreadState::NotRunning);
    return Messages(check);
  }
  static QStringList Messages(const clsDatabaseCheck& check) {
    QStringList messages;
    for (const RuntimeException& error : check.GetErrors()) messages << error.Message;
    return messages;
  }
  QVariant Value(const QString& sql) const { return mDb.CommittedValue(sql); }
  QVariantList Column(const QString& sql) { return ColumnValues(mDb.Connection(), sql); }

  TempDatabase mDb;
};
