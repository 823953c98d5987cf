#pragma once

#include <QDateTime>
#include <functional>

// The program's sources of time. "Now" can be replaced so that day logic
// (today, the century of a two-digit year) is deterministic in tests.
namespace Clock {

// The current local date and time in whole seconds.
QDateTime Now();

// Replaces the source of Now; an empty function restores the system clock.
// Returns the source that was in place. Not for use while other threads read
// the clock.
using Source = std::function<QDateTime()>;
Source SetSource(Source source);

// Microseconds since the computer started (a monotonic count).
double MicrosecondsSinceStart();

// Replaces the source of MicrosecondsSinceStart, so that tests can step time
// exactly; an empty function restores the system's count. Returns the source
// that was in place.
using MicrosecondSource = std::function<double()>;
MicrosecondSource SetMicrosecondSource(MicrosecondSource source);

// Has the C library read the local time zone once instead of looking at
// /etc/localtime again for every local time it converts: sets TZ to that
// file when TZ is unset and the file exists. The zone is the same; a change
// of the system's zone is seen at the next start. Call before any thread
// starts.
void ReadTimeZoneOnce();

// Holds Now at a fixed moment for its lifetime, then restores the previous source.
class FixedNow {
public:
  explicit FixedNow(const QDateTime& moment);
  ~FixedNow();
  FixedNow(const FixedNow&) = delete;
  FixedNow& operator=(const FixedNow&) = delete;

private:
  Source mPrevious;
};

}  // namespace Clock
