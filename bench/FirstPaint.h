#pragma once

// What a program the start benchmark launches reports of its first window:
// the time from its launch to the window's first paint. The benchmark puts
// the launch moment in the program's environment just before it starts the
// process; the steady clock is the machine's monotonic clock, the same in
// every process. The program and the bare window (BareWindow.cpp) both
// report through this one watch. Qt Widgets alone.
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace FirstPaint {

using Clock = std::chrono::steady_clock;

// The launch moment, in ns of the steady clock since its epoch.
inline constexpr char kLaunched[] = "ALIMORA_BENCH_LAUNCHED_NS";

inline QByteArray LaunchedNow() { return QByteArray::number(qint64(Clock::now().time_since_epoch().count())); }

// The launch moment of this process; entering main when none was given.
inline Clock::time_point Launched(Clock::time_point entered) {
  bool ok = false;
  const qint64 ns = qEnvironmentVariable(kLaunched).toLongLong(&ok);
  return ok ? Clock::time_point(Clock::duration(ns)) : entered;
}

inline double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The shared objects the process has mapped.
inline int SharedObjects() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return 0;
  QSet<QByteArray> paths;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash >= 0 && line.contains(".so")) paths.insert(line.mid(slash));
  }
  return int(paths.size());
}

// Prints "shown <ms from launch> <ms from main> <shared objects>" once the
// first window it accepts has painted for the first time (the paint and
// its flush are through when the event loop comes back), then closes that
// window with the closer given. A modal window it refuses that paints
// first is reported and closed: such a start does not count.
class Watch : public QObject {
public:
  using Test = std::function<bool(QWidget*)>;
  using Closer = std::function<void(QWidget*)>;
  Watch(Clock::time_point entered, Test accepts, Test refuses, Closer close)
      : mEntered(entered),
        mLaunched(Launched(entered)),
        mAccepts(std::move(accepts)),
        mRefuses(std::move(refuses)),
        mClose(std::move(close)) {
    qApp->installEventFilter(this);
  }
  bool mShown = false;
  bool mOther = false;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (mShown || event->type() != QEvent::Paint) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !widget->isWindow()) return false;
    if (mAccepts(widget)) {
      mShown = true;
      QTimer::singleShot(0, widget, [this, widget] {
        std::printf("shown %.3f %.3f %d\n", MillisecondsSince(mLaunched), MillisecondsSince(mEntered), SharedObjects());
        std::fflush(stdout);
        mClose(widget);
      });
    } else if (widget->isModal() && mRefuses(widget)) {
      mOther = true;
      std::fprintf(stderr, "another window first: %s\n", widget->metaObject()->className());
      QTimer::singleShot(0, widget, [this, widget] { mClose(widget); });
    }
    return false;
  }

private:
  Clock::time_point mEntered;
  Clock::time_point mLaunched;
  Test mAccepts;
  Test mRefuses;
  Closer mClose;
};

}  // namespace FirstPaint
