#pragma once

#include "framework/FolderItem.h"
#include "framework/Thread.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class SQLiteDatabase;

// The engine's full check of a whole database file after the start, on a
// thread and a connection of its own: the check compares every index with
// its table's rows, which the start's quick check leaves out and which is
// too slow for the start's path on a big file. The file is the database in
// use (a start that wrote no backup today did not check it, and a bad disk
// may have hit pages that nothing read at the start) or the day's copy the
// start wrote, which then takes its weekday's place only once the check
// found nothing (whenClean). The check begins a moment after Start, so that
// the start's windows draw first, and reads the file as one read
// transaction; a write of the program to that file meanwhile waits for its
// end as for any reader. Findings come to the thread that made the watch,
// through the application's event loop; a watch stopped or gone by then
// reports nothing. A check the engine could not run (a file kept locked, an
// interrupted check) reports nothing and runs nothing either.
class DamageWatch : public Thread {
public:
  using Found = std::function<void(const QString& findings)>;

  // whenClean runs on the watch's thread once the check found nothing, the
  // watch's connection closed by then.
  DamageWatch(const FolderItem& file, const QByteArray& key, Found found, std::function<void()> whenClean = {});
  ~DamageWatch() override;
  DamageWatch(const DamageWatch&) = delete;
  DamageWatch& operator=(const DamageWatch&) = delete;

  // Opens the watch's connection and starts the check after the delay, on
  // the event loop of the thread that made the watch.
  void Start(int delayMs);
  // Interrupts a check that runs, waits for its end and closes the
  // connection; nothing is reported after it.
  void Stop();

protected:
  void Event_Run() override;

private:
  // The connection opened and the thread started, once the delay is over.
  void Begin();

  // Shared with the calls queued to the event loop, which may come after the
  // watch is gone.
  struct State {
    std::atomic<bool> stopped{false};
    DamageWatch* watch = nullptr;
    Found found;
  };

  FolderItem mFile;
  QByteArray mKey;
  std::function<void()> mWhenClean;
  std::shared_ptr<State> mState;
  std::unique_ptr<SQLiteDatabase> mConnection;
  // The thread closes the connection before whenClean while Stop may
  // interrupt it.
  std::mutex mConnectionLock;
  bool mStarted = false;
};
