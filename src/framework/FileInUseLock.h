#pragma once

#include <QString>

// An advisory lock of the program's own on a database file, beside the
// engine's locks. Every program that has the file open holds it shared, so a
// tool that must have the file to itself (to encrypt it, to put a backup in
// its place) tells an open program from none, even an idle one that holds
// none of the engine's locks.
//
// It is a record lock of the open file description (fcntl F_OFD_SETLK) on one
// byte past the engine's own lock bytes, never on the whole file: many
// programs share it, a shared drive (NFS, SMB) takes it to its server as it
// takes the engine's record locks, and it never stands in the way of those.
// (A whole-file lock, as flock becomes on NFS, would block every writer.)
// Unlike the engine's locks it is the descriptor's own: closing another
// descriptor of the file keeps it. Closing this one drops every record lock
// of the classic kind that the process holds on the file, the engine's
// included: a holder releases it only once its connections are closed.
class FileInUseLock {
public:
  enum class Result {
    Held,
    // Another holder's lock stands in the way.
    Conflict,
    // The file cannot be opened or its file system takes no record locks.
    Failed
  };

  FileInUseLock() = default;
  ~FileInUseLock();
  FileInUseLock(const FileInUseLock&) = delete;
  FileInUseLock& operator=(const FileInUseLock&) = delete;

  // Takes the lock shared with other programs that have the file open; a
  // conflict while a tool has it to itself. A lock held before is released.
  Result Share(const QString& path);
  // Takes the lock alone; a conflict while any other program holds it.
  Result Exclusive(const QString& path);
  // Makes the shared lock held here exclusive, without letting go of it; a
  // conflict (and the shared lock kept) while another program holds it too.
  Result MakeExclusive();
  // Makes the lock held here shared again.
  Result MakeShared();
  void Release();
  bool IsHeld() const { return mDescriptor >= 0; }
  // Why the last call did not hold the lock: the system's reason.
  QString Reason() const { return mReason; }

private:
  Result Take(const QString& path, bool exclusive);
  Result Lock(bool exclusive);

  int mDescriptor = -1;
  QString mReason;
};
