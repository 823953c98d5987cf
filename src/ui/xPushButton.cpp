#include "ui/xPushButton.h"

xPushButton::xPushButton(QWidget* parent) : PushButton(parent) {}

void xPushButton::Event_Open() {
  PrepareGui();
  emit Open();
}

void xPushButton::PrepareGui() {
#if defined(Q_OS_MACOS)
  macPrepareGui();
#elif defined(Q_OS_WIN)
  winPrepareGui();
#else
  linPrepareGui();
#endif
}

void xPushButton::macPrepareGui() {
  if (macLeft >= 0) move(int(macLeft), y());
  move(x(), macTop >= 0 ? int(macTop) : y() + 2);
  if (macWidth >= 0) resize(int(macWidth), height());
  resize(width(), macHeight >= 0 ? int(macHeight) : height() - 4);
  if (macAdjustLocks) {
    Locks locks;
    locks.setFlag(Lock::Left, macLockLeft);
    locks.setFlag(Lock::Top, macLockTop);
    locks.setFlag(Lock::Right, macLockRight);
    locks.setFlag(Lock::Bottom, macLockBottom);
    Anchors::SetLocks(this, locks);
  }
}
