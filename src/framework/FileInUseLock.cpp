#include "framework/FileInUseLock.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace {

// The engine's lock bytes start at 1 GiB (the pending byte) and end 511 bytes
// later; the page that holds them never holds data. This byte is on that page.
constexpr off_t kInUseByte = 0x40000000 + 0x400;

}  // namespace

FileInUseLock::~FileInUseLock() { Release(); }

FileInUseLock::Result FileInUseLock::Share(const QString& path) { return Take(path, false); }

FileInUseLock::Result FileInUseLock::Exclusive(const QString& path) { return Take(path, true); }

FileInUseLock::Result FileInUseLock::MakeExclusive() {
  if (mDescriptor < 0) {
    mReason = QStringLiteral("No lock is held.");
    return Result::Failed;
  }
  // A refused change leaves the shared lock as it was.
  return Lock(true);
}

FileInUseLock::Result FileInUseLock::MakeShared() {
  if (mDescriptor < 0) {
    mReason = QStringLiteral("No lock is held.");
    return Result::Failed;
  }
  return Lock(false);
}

void FileInUseLock::Release() {
  if (mDescriptor >= 0) ::close(mDescriptor);
  mDescriptor = -1;
}

FileInUseLock::Result FileInUseLock::Take(const QString& path, bool exclusive) {
  Release();
  const QByteArray name = QFile::encodeName(path);
  // Written to never; opened for writing where it may be, so that the lock
  // can become exclusive.
  mDescriptor = ::open(name.constData(), O_RDWR | O_CLOEXEC);
  if (mDescriptor < 0 && !exclusive) mDescriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (mDescriptor < 0) {
    mReason = QString::fromLocal8Bit(std::strerror(errno));
    return Result::Failed;
  }
  const Result result = Lock(exclusive);
  if (result != Result::Held) Release();
  return result;
}

FileInUseLock::Result FileInUseLock::Lock(bool exclusive) {
  struct flock range {};
  range.l_type = exclusive ? F_WRLCK : F_RDLCK;
  range.l_whence = SEEK_SET;
  range.l_start = kInUseByte;
  range.l_len = 1;
  range.l_pid = 0;  // required of locks of the open file description
  if (::fcntl(mDescriptor, F_OFD_SETLK, &range) == 0) {
    mReason.clear();
    return Result::Held;
  }
  const int error = errno;
  mReason = QString::fromLocal8Bit(std::strerror(error));
  return error == EAGAIN || error == EACCES ? Result::Conflict : Result::Failed;
}
