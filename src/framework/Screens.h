#pragma once

#include <QRect>
#include <optional>
#include <vector>

// The screens attached now, index 0 being the main screen: each with its full
// bounds and the part of it that the platform leaves to windows.
namespace Screens {

struct Screen {
  QRect mBounds;
  QRect mAvailable;
};

qint64 Count();
// The screen at an index; an index that names no screen raises the
// out-of-bounds failure.
Screen At(qint64 index);

// Replaces the platform's screens with a fixed arrangement until it is
// cleared with std::nullopt, so that geometry rules can be checked against
// a known layout (several screens, menu-bar insets).
void SetLayout(std::optional<std::vector<Screen>> layout);

// Whether a mouse button is held down anywhere in the application.
bool MouseButtonDown();

}  // namespace Screens
