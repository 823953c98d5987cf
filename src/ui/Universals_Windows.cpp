#include "ui/Universals_Windows.h"

#include "framework/Screens.h"
#include "framework/gui/Window.h"

namespace Universals {

Window* GetFrontNonFloater(bool includeHidden) {
  for (Window* window : Windows::FrontToBack()) {
    if (window->Frame() == Window::FrameFloating || window->Frame() == Window::FrameGlobalFloating) continue;
    if (includeHidden || window->isVisible()) return window;
  }
  return nullptr;
}

bool IsModal() {
  Window* front = GetFrontNonFloater(false);
  if (front == nullptr || front->Handle() == 0) return false;
  // A dialog's frame that leaves the menu bar usable (a start window) leaves
  // the menus be.
  return (front->Frame() == Window::FrameMovableModal || front->Frame() == Window::FrameModalDialog) &&
         !front->LeavesMenuBarUsable();
}

bool IsOnScreenAvailable(qint64 left, qint64 top, qint64 width, qint64 height, qint64 screenIndex) {
  const auto fits = [&](qint64 index) {
    const QRect area = Screens::At(index).mAvailable;
    return left >= area.x() && left + width <= qint64(area.x()) + area.width() && top >= area.y() &&
           top + height <= qint64(area.y()) + area.height();
  };
  if (screenIndex != -1) return fits(screenIndex);
  for (qint64 index = 0; index < Screens::Count(); ++index) {
    if (fits(index)) return true;
  }
  return false;
}

}  // namespace Universals
