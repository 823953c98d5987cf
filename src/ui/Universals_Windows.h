#pragma once

#include <QtGlobal>

class Window;

// Which window is really in front, and whether a rectangle fits a screen.
namespace Universals {

// The front-most window that is neither floating nor global floating and is
// visible (or, with hidden windows included, any); nullptr when none.
Window* GetFrontNonFloater(bool includeHidden);
// Whether a modal window is in front: one of a dialog's frame that blocks the
// other windows.
bool IsModal();
// Whether the rectangle lies wholly inside the available area of a screen,
// edges included; screen index -1 tries every screen. An index that names no
// screen raises the out-of-bounds failure.
bool IsOnScreenAvailable(qint64 left, qint64 top, qint64 width, qint64 height, qint64 screenIndex);

}  // namespace Universals
