#pragma once

#include "framework/Timer.h"

#include <QPointer>

class Window;

// Closes a window once, a period after it was made. It fires only while
// something holds it, so its creator keeps it until then.
class cDelayWindowClose : public Timer {
  Q_OBJECT
public:
  cDelayWindowClose(Window* window, qint64 milliseconds);

  QPointer<Window> w;

private:
  void HandleAction(Timer* timer);
};
