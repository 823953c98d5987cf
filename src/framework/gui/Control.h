#pragma once

#include <QFlags>
#include <QString>
#include <QWidget>
#include <utility>

// Controls are Qt widgets placed by bounds (left, top, width and height in
// their container) with edge locks: a locked edge keeps its distance to the
// same edge of the container when the container is resized. Left and right
// locked together stretch the control; right alone moves it; neither keeps
// its left edge where it is. The same holds for top and bottom.

enum class Lock : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Locks, Lock)
Q_DECLARE_OPERATORS_FOR_FLAGS(Locks)

namespace Anchors {

inline constexpr Locks LeftTop = Locks(Lock::Left) | Lock::Top;
inline constexpr Locks All = Locks(Lock::Left) | Lock::Top | Lock::Right | Lock::Bottom;

// Sets the control's bounds in its container and its locks. The bounds are
// measured against the container's size; a container that has no size of
// its own yet (never sized by code, not shown) measures them against the
// first size it gets or the size it is shown at, so a layout may place its
// controls before it sizes their container.
void Place(QWidget* control, int left, int top, int width, int height, Locks locks = LeftTop);

Locks GetLocks(const QWidget* control);
void SetLocks(QWidget* control, Locks locks);

// Moves and stretches the locked controls of a container by the change of its
// size since it was last laid out. Runs by itself when the container gets its
// resize event; call it to lay out a hidden container at once.
void Update(QWidget* container);

}  // namespace Anchors

// A control that has work to do when its window opens, before the window's
// own open event (the framework's open event of a control).
class iControlOpen {
public:
  virtual ~iControlOpen();
  virtual void Event_Open() = 0;
};

// A control that has work to do when its window closes, after the window's
// own close event (the framework's close event of a control).
class iControlClose {
public:
  virtual ~iControlClose();
  virtual void Event_Close() = 0;
};

// Adds a control to the control list of the window that holds it and, when
// that window is already open, runs the control's open event.
void RegisterControl(QWidget* control);

// Creates a control in a container, names it, places it and registers it with
// its window: every control of a window is made this way.
template <class C, class... Args>
C* NewControl(QWidget* container, const QString& name, int left, int top, int width, int height,
              Locks locks = Anchors::LeftTop, Args&&... args) {
  C* control = new C(std::forward<Args>(args)..., container);
  control->setObjectName(name);
  Anchors::Place(control, left, top, width, height, locks);
  RegisterControl(control);
  return control;
}
