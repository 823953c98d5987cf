#include "maintenance/DamageWatch.h"

#include "framework/SQLiteDatabase.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

DamageWatch::DamageWatch(const FolderItem& file, const QByteArray& key, Found found)
    : mFile(file), mKey(key), mState(std::make_shared<State>()) {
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
  if (mConnection && IsRunning()) mConnection->Interrupt();
  Wait();
  if (mConnection) mConnection->Close();
}

void DamageWatch::Event_Run() {
  if (mState->stopped) return;
  const QString findings = mConnection->QuickCheckFindings();
  if (findings.isEmpty() || mState->stopped) return;
  const std::shared_ptr<State> state = mState;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [state, findings] {
        if (!state->stopped && state->found) state->found(findings);
      },
      Qt::QueuedConnection);
}
