#include "maintenance/UpkeepTask.h"

#include "core/Universals.h"
#include "data/clsDatabase.h"
#include "framework/SQLiteDatabase.h"

#include <cmath>

UpkeepTask::UpkeepTask(clsDatabase& program) {
  const std::optional<FolderItem> file = program.GetOpenDatabaseFile();
  if (!file) Universals::ThrowError(-1, QStringLiteral("No database open"));
  mPath = file->NativePath();
  if (const auto* sqlite = dynamic_cast<const SQLiteDatabase*>(program.Connection().get())) {
    mKey = sqlite->EncryptionKey();
  }
}

UpkeepTask::~UpkeepTask() { Wait(); }

void UpkeepTask::Connect() {
  if (mWork) return;
  mConnection = std::make_shared<SQLiteDatabase>(FolderItem(mPath));
  mConnection->SetEncryptionKey(mKey);
  if (!mConnection->Connect()) Universals::ThrowError(mConnection.get());
  mWork = std::make_unique<clsDatabase>();
  mWork->SetConnection(mConnection);
}

void UpkeepTask::Start() {
  Connect();
  mStarted = true;
  Run();
}

void UpkeepTask::TaskRun() {
  mStarted = true;
  bool prepared = false;
  try {
    Connect();
    StepCount = EstimateSteps();
    StepIndex = 0;
    Prepare();
    prepared = true;
    mWork->SqlTransactionOpen();
    RunTask();
    mWork->SqlTransactionClose();
    if (mConnection->Error()) Universals::ThrowErrorKX({mConnection->ErrorMessage()});
  } catch (const RuntimeException& failure) {
    TaskError = failure;
  } catch (const std::exception& failure) {
    TaskError = RuntimeException(-1, QString::fromUtf8(failure.what()));
  }
  if (TaskError && mWork) {
    mWork->SqlTransactionRollback(false);
    RollbackSafe = !mConnection->Error() && !mConnection->InTransaction();
  }
  // After the transaction has ended: an attached file cannot leave while
  // the transaction uses it.
  if (prepared) Release();
  if (mConnection) mConnection->Close();
  mFinished = true;
}

qint64 UpkeepTask::PercentComplete() const {
  const qint64 count = StepCount;
  if (count <= 0) return 0;
  // The estimate can fall short of the steps made; the bar stops at full.
  return std::min<qint64>(100, qint64(std::llround(double(StepIndex) / double(count) * 100.0)));
}

void UpkeepTask::NextStep() {
  ++StepIndex;
  if (AfterStep) AfterStep(*this);
  if (DoCancel) Universals::ThrowErrorKX({CancelMessage()});
}
