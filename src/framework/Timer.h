#pragma once

#include <QObject>
#include <QTimer>

// The framework's timer: off, firing once, or firing repeatedly, every
// Period milliseconds. A single-shot timer switches itself off after it
// fires. Runs on the thread that owns it, from its event loop.
class Timer : public QObject {
  Q_OBJECT
public:
  enum Mode : qint64 { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };
  // The period of a search list's single-shot timer, reset at every
  // keystroke: the list fills once typing pauses this long, and a first
  // letter is answered at once to the eye.
  static constexpr qint64 kTypingPause = 50;

  explicit Timer(QObject* parent = nullptr);
  ~Timer() override;

  qint64 Mode() const { return mMode; }
  // Switching from off to single or multiple starts the countdown; a running
  // timer keeps its countdown when switched between single and multiple.
  void SetMode(qint64 mode);

  qint64 Period() const { return mPeriod; }
  // A running timer restarts its countdown with the new period.
  void SetPeriod(qint64 milliseconds);

  // Restarts the countdown of a timer that is not off.
  void Reset();

  // Whether a countdown is running (the mode is not off).
  bool IsArmed() const { return mTimer.isActive(); }

signals:
  // The timer fired; the argument is the timer itself.
  void Action(Timer* timer);

private:
  void Fire();

  QTimer mTimer;
  qint64 mMode = ModeOff;
  qint64 mPeriod = 1000;
};
