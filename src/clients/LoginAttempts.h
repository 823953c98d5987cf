#pragma once

#include <QString>
#include <QtGlobal>

// The limit on guessing program logins: failed logins and wrong reset codes
// count together, in the database (DataInfo "LoginFailures" and
// "LoginLockedUntil"), so a restart does not reset them. From the fifth
// failure in a row OK is refused for 30 seconds, doubling with each further
// failure up to 15 minutes; a successful login clears the count. Reads give
// 0 when the database cannot be read; writes raise the database's error.
namespace LoginAttempts {

inline constexpr qint64 kFailuresBeforeLock = 4;
inline constexpr qint64 kFirstLockSeconds = 30;
inline constexpr qint64 kLongestLockSeconds = 900;

// Failures since the last successful login.
qint64 Failures();
// Seconds until OK is taken again; 0 when it is taken now. Never more than
// the longest lock, so a clock set back cannot lock for longer.
qint64 SecondsLocked();
// Counts one failure and, from the fifth in a row, locks.
void RecordFailure();
// After a successful login: no failures, no lock.
void Clear();
// "Too many failed attempts. Please try again in ^0 seconds."
QString LockedMessage(qint64 seconds);

}  // namespace LoginAttempts
