#include "framework/Clock.h"

#include <unistd.h>
#include <cstdlib>
#include <ctime>

namespace Clock {
namespace {
Source& CurrentSource() {
  static Source source;
  return source;
}
MicrosecondSource& CurrentMicrosecondSource() {
  static MicrosecondSource source;
  return source;
}
}  // namespace

QDateTime Now() {
  QDateTime now = CurrentSource() ? CurrentSource()() : QDateTime::currentDateTime();
  // Dates of the program carry whole seconds only.
  const QTime time = now.time();
  now.setTime(QTime(time.hour(), time.minute(), time.second()));
  return now;
}

Source SetSource(Source source) {
  Source previous = std::move(CurrentSource());
  CurrentSource() = std::move(source);
  return previous;
}

double MicrosecondsSinceStart() {
  if (CurrentMicrosecondSource()) return CurrentMicrosecondSource()();
  // CLOCK_BOOTTIME keeps counting while the machine sleeps, as an uptime should.
  timespec ts{};
  if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

MicrosecondSource SetMicrosecondSource(MicrosecondSource source) {
  MicrosecondSource previous = std::move(CurrentMicrosecondSource());
  CurrentMicrosecondSource() = std::move(source);
  return previous;
}

void ReadTimeZoneOnce() {
#if defined(__GLIBC__)
  // Without TZ glibc stats /etc/localtime at every conversion; with TZ
  // naming that file it reads it once. Qt takes a TZ of ":/etc/localtime"
  // for the system zone as well.
  static constexpr char kZoneFile[] = "/etc/localtime";
  if (std::getenv("TZ") == nullptr && access(kZoneFile, R_OK) == 0) {
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
  }
#endif
}

FixedNow::FixedNow(const QDateTime& moment) : mPrevious(SetSource([moment] { return moment; })) {}

FixedNow::~FixedNow() { SetSource(std::move(mPrevious)); }

}  // namespace Clock
