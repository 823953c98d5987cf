#include "ui/CrashNiceTimerKX.h"

#include "core/Universals.h"
#include "data/clsDatabase.h"
#include "framework/Process.h"
#include "framework/SQLiteDatabase.h"

CrashNiceTimerKX* CrashNiceTimerKX::mSingleton = nullptr;

CrashNiceTimerKX* CrashNiceTimerKX::Singleton() {
  if (mSingleton == nullptr) mSingleton = new CrashNiceTimerKX();
  return mSingleton;
}

CrashNiceTimerKX::CrashNiceTimerKX() {
  SetMode(ModeOff);
  connect(this, &Timer::Action, this, [this] { Event_Action(); });
}

void CrashNiceTimerKX::Run(qint64 milliseconds) { Universals::Run(this, milliseconds); }

void CrashNiceTimerKX::Cancel() { Universals::Clear(this); }

void CrashNiceTimerKX::WatchDatabase(std::function<clsDatabase*()> current) { mDatabase = std::move(current); }

void CrashNiceTimerKX::Event_Action() {
  // A transaction still open may be a write under way (one that lets events
  // run): it gets a few seconds to finish before the end rolls it back.
  clsDatabase* database = nullptr;
  try {
    if (mDatabase) database = mDatabase();
  } catch (...) {
    // No database open: nothing to wait for or close.
  }
  try {
    const auto sqlite =
        database != nullptr ? std::dynamic_pointer_cast<SQLiteDatabase>(database->Connection()) : nullptr;
    if (sqlite && sqlite->InTransaction() && mTransactionWaits < kTransactionWaits) {
      ++mTransactionWaits;
      Universals::Run(this, 1000);
      return;
    }
  } catch (...) {
    // No database open: nothing to wait for.
  }
  // Whatever else is interrupted, the database file is left whole: an open
  // transaction rolls back and the connection closes.
  try {
    if (database != nullptr) database->Close();
  } catch (...) {
    // No database open, or one that fails to close: the process ends all the same.
  }
  CrashNiceMBS();
}
