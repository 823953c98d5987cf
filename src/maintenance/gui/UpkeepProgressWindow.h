#pragma once

#include "framework/FolderItem.h"
#include "framework/gui/Window.h"

#include <memory>

class clsDatabase;

class Label;
class QProgressBar;
class Separator;
class Timer;
class UpkeepTask;
class xPushButton;

// The modal progress window of a database upkeep task: it starts the task
// 500 ms after it opens, polls its progress every 500 ms, takes a Cancel
// (which the task answers at its next step by rolling back), and reports
// the outcome before it closes.
class UpkeepProgressWindow : public Window {
  Q_OBJECT
public:
  struct Texts {
    QString Title;
    QString Caption;
    QString Success;
    QString RestoredFailure;
    QString UnrestoredFailure;
  };
  UpkeepProgressWindow(std::shared_ptr<UpkeepTask> task, Texts texts);
  ~UpkeepProgressWindow() override;

  // The task, which outlives the window (a closed window deletes itself):
  // its TaskError, none after a successful run, holds a failure to start too.
  std::shared_ptr<UpkeepTask> SharedTask() const { return mTask; }

  void TaskStart();
  void TaskFinish();
  void cnCancel_Action();

  UpkeepTask& Task() const { return *mTask; }
  QProgressBar* cnProgress() const { return mcnProgress; }
  xPushButton* cnCancel() const { return mcnCancel; }

private:
  void Poll();

  std::shared_ptr<UpkeepTask> mTask;
  Texts mTexts;

  Label* mLabel1 = nullptr;
  QProgressBar* mcnProgress = nullptr;
  QProgressBar* mProgressWheel1 = nullptr;
  Separator* mSeparator1 = nullptr;
  xPushButton* mcnCancel = nullptr;
  Timer* mcnTaskStart = nullptr;
  Timer* mcnTaskProgress = nullptr;
};

// Merges the duplicate user foods of the database (FoodDeduplication).
class frmDatabaseDeduplicator : public UpkeepProgressWindow {
  Q_OBJECT
public:
  explicit frmDatabaseDeduplicator(clsDatabase& database);
};

// Updates the supplied foods of the database from the template database
// (FoodContentUpdate).
class frmDatabaseUpdater : public UpkeepProgressWindow {
  Q_OBJECT
public:
  frmDatabaseUpdater(clsDatabase& database, const FolderItem& source);
};
