#include "clients/LoginAttempts.h"

#include "core/StringExt.h"
#include "core/VarTypes.h"
#include "data/clsDataInfo.h"
#include "framework/Clock.h"

#include <algorithm>

namespace LoginAttempts {

namespace {

const QString kFailures = QStringLiteral("LoginFailures");
// The end of the lock in seconds since 1970 (UTC): a change of the local
// time zone or daylight saving time does not move it.
const QString kLockedUntil = QStringLiteral("LoginLockedUntil");

qint64 NowSeconds() { return Clock::Now().toSecsSinceEpoch(); }

qint64 LockSeconds(qint64 failures) {
  const qint64 doublings = failures - kFailuresBeforeLock - 1;
  if (doublings < 0) return 0;
  if (doublings >= 6) return kLongestLockSeconds;
  return std::min(kFirstLockSeconds << doublings, kLongestLockSeconds);
}

}  // namespace

qint64 Failures() { return std::max<qint64>(0, clsDataInfo::LoadValueInteger(kFailures, 0)); }

qint64 SecondsLocked() {
  const qint64 remaining = clsDataInfo::LoadValueInteger(kLockedUntil, 0) - NowSeconds();
  return std::clamp<qint64>(remaining, 0, kLongestLockSeconds);
}

void RecordFailure() {
  const qint64 failures = Failures() + 1;
  clsDataInfo::StoreValue(kFailures, VarTypes::ToStringCode(failures));
  if (const qint64 lock = LockSeconds(failures); lock > 0)
    clsDataInfo::StoreValue(kLockedUntil, VarTypes::ToStringCode(NowSeconds() + lock));
}

void Clear() {
  // Most logins follow no failure: they write nothing.
  if (Failures() == 0 && clsDataInfo::LoadValueInteger(kLockedUntil, 0) == 0) return;
  clsDataInfo::StoreValue(kFailures, QStringLiteral("0"));
  clsDataInfo::StoreValue(kLockedUntil, QStringLiteral("0"));
}

QString LockedMessage(qint64 seconds) {
  return StringExt::MergeData(QStringLiteral("Too many failed attempts. Please try again in ^0 seconds."),
                              VarTypes::ToStringCode(seconds));
}

}  // namespace LoginAttempts
