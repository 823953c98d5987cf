#include "framework/Clock.h"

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

FixedNow::FixedNow(const QDateTime& moment) : mPrevious(SetSource([moment] { return moment; })) {}

FixedNow::~FixedNow() { SetSource(std::move(mPrevious)); }

}  // namespace Clock
