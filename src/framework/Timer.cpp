#include "framework/Timer.h"

#include <limits>

namespace {
int ClampedInterval(qint64 milliseconds) {
  if (milliseconds < 0) return 0;
  if (milliseconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return int(milliseconds);
}
}  // namespace

Timer::Timer(QObject* parent) : QObject(parent) {
  mTimer.setTimerType(Qt::PreciseTimer);
  mTimer.setInterval(ClampedInterval(mPeriod));
  connect(&mTimer, &QTimer::timeout, this, &Timer::Fire);
}

Timer::~Timer() = default;

void Timer::SetMode(qint64 mode) {
  if (mode != ModeSingle && mode != ModeMultiple) mode = ModeOff;
  mMode = mode;
  if (mode == ModeOff) {
    mTimer.stop();
    return;
  }
  mTimer.setSingleShot(mode == ModeSingle);
  if (!mTimer.isActive()) mTimer.start();
}

void Timer::SetPeriod(qint64 milliseconds) {
  mPeriod = milliseconds;
  const bool running = mTimer.isActive();
  mTimer.setInterval(ClampedInterval(milliseconds));
  if (running) mTimer.start();
}

void Timer::Reset() {
  if (mMode != ModeOff) mTimer.start();
}

void Timer::Fire() {
  if (mMode == ModeSingle) mMode = ModeOff;
  emit Action(this);
}
