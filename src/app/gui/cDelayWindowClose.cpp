#include "app/gui/cDelayWindowClose.h"

#include "framework/Unhandled.h"
#include "framework/gui/Window.h"

cDelayWindowClose::cDelayWindowClose(Window* window, qint64 milliseconds) {
  connect(this, &Timer::Action, this,
          [this](Timer* timer) { Unhandled::Guard([this, timer] { HandleAction(timer); }); });
  SetMode(ModeSingle);
  SetPeriod(milliseconds);
  w = window;
}

void cDelayWindowClose::HandleAction(Timer*) {
  // A window the user closed first is gone already: nothing left to close.
  if (!w.isNull()) w->Close();
}
