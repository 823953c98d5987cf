#include "maintenance/DamageWatch.h"

#include "framework/SQLiteDatabase.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

DamageWatch::DamageWatch(const FolderItem& file, const QByteArray& key, Found found, std::function<void()> whenClean)
    : mFile(file), mKey(key), mWhenClean(std::move(whenClean)), mState(std::make_shared<State>()) {
  mState->watch = this;
  mState->found = std::move(found);
}

DamageWatch::~DamageWatch() { Stop(); }

void DamageWatch::Start(int delayMs) {
  if (QCoreApplication::instance() == nullptr || mStarted) return;
  mStarted = true;
  // Even the connection is opened only then, on the event loop's thread:
  // nothing of the check lies on the start's own path.
  const std::shared_ptr<State> state = mState;
  QTimer::singleShot(delayMs, QCoreApplication::instance(), [state] {
    if (!state->stopped) state->watch->Begin();
  });
}

void DamageWatch::Begin() {
  mConnection = std::make_unique<SQLiteDatabase>(mFile);
  mConnection->SetEncryptionKey(mKey);
  // A file that does not even open again is left to what reads it next.
  if (!mConnection->Connect()) return;
  Run();
}

void DamageWatch::Stop() {
  mState->stopped = true;
  {
    const std::lock_guard<std::mutex> hold(mConnectionLock);
    if (mConnection && IsRunning()) mConnection->Interrupt();
  }
  Wait();
  if (mConnection) mConnection->Close();
}

void DamageWatch::Event_Run() {
  if (mState->stopped) return;
  QString notChecked;
  const QString findings = mConnection->IntegrityCheckFindings(&notChecked);
  if (!notChecked.isEmpty() || mState->stopped) return;
  if (findings.isEmpty()) {
    if (!mWhenClean) return;
    {
      const std::lock_guard<std::mutex> hold(mConnectionLock);
      mConnection->Close();
    }
    mWhenClean();
    return;
  }
  const std::shared_ptr<State> state = mState;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [state, findings] {
        if (!state->stopped && state->found) state->found(findings);
      },
      Qt::QueuedConnection);
}
