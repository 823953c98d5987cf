#pragma once

#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "core/clsRegistry.h"
#include "data/BuiltInSchema.h"
#include "data/clsDatabase.h"
#include "framework/SQLiteDatabase.h"

#include <QTemporaryDir>
#include <memory>

// A database file of the built-in schema in a folder of its own, made the
// program's database with an application manager and preferences, as the
// benchmarks of windows need them.
struct BenchProgram {
  BenchProgram() {
    mConnection = std::make_shared<SQLiteDatabase>(FolderItem(mFolder.filePath("bench.rsd")));
    mConnection->CreateDatabaseFile();
    BuiltInSchema::CreateTables(*mConnection);
    // A database of a known region, as every shipped one is.
    mConnection->SQLExecute("INSERT INTO DataInfo (RecordId, Name, Value) VALUES (1, 'DatabaseRegion', 'us')");
    mConnection->Commit();
    mDatabase.SetConnection(mConnection);
    basMain::SetALDB(&mDatabase);
    basMain::SetAppManager(&mManager);
    basMain::SetRegistry(std::make_shared<clsRegistry>());
  }

  QTemporaryDir mFolder;
  std::shared_ptr<SQLiteDatabase> mConnection;
  clsDatabase mDatabase;
  clsAppManager mManager;
};
