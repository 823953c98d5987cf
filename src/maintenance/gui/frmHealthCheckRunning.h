#pragma once

#include "framework/gui/Window.h"

#include <memory>

class Label;
class QProgressBar;
class Timer;
class clsDatabase;
class clsDatabaseCheck;

// Runs one health check: connects it to the open database file, starts its
// thread and shows a fixed message with a busy bar while it runs, polling
// it every 500 ms (the check's end also closes it at once); when it has
// ended, the recorded errors go to the error window, unless they came from
// a damaged file: its findings are then kept for the caller, who asks the
// damage question. The user can neither close it nor stop the check.
class frmHealthCheckRunning : public Window {
  Q_OBJECT
public:
  // Checks the file of the program's database, which it reloads afterwards.
  explicit frmHealthCheckRunning(clsDatabase& program);
  ~frmHealthCheckRunning() override;

  // Runs the check and returns when the window (and the error window, when
  // one was shown) has closed. Without an open database the user is told,
  // and the check does not run.
  void ShowModal(std::shared_ptr<clsDatabaseCheck> check);

  void cnTaskWatcher_Action();
  void Task_Open();
  void Task_Close();

  // The findings of a check that met a damaged file; empty otherwise. Kept
  // beyond the window, which deletes itself when it closes.
  std::shared_ptr<const QString> Damage() const { return mDamage; }
  clsDatabaseCheck* Task() const { return mTask.get(); }
  Label* cnMessage() const { return mcnMessage; }
  QProgressBar* cnProgress() const { return mcnProgress; }
  Timer* cnTaskWatcher() const { return mcnTaskWatcher; }

protected:
  void Event_Open() override;

private:
  clsDatabase& mProgram;
  std::shared_ptr<clsDatabaseCheck> mTask;
  std::shared_ptr<QString> mDamage = std::make_shared<QString>();
  Label* mcnMessage = nullptr;
  QProgressBar* mcnProgress = nullptr;
  Timer* mcnTaskWatcher = nullptr;
};
