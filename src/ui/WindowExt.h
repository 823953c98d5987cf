#pragma once

#include "framework/Screens.h"

#include <QList>
#include <QVariant>

class CheckBox;
class QColor;
class QFont;
class QString;
class PopupMenu;
class QWidget;
class Window;

// Small queries over windows, screens and popup menus.
namespace WindowExt {

// The index of the first screen whose full bounds hold the window's top-left
// corner; the default when no screen does or the window is not open.
qint64 WhichScreen(const Window* window, qint64 defaultIndex);
// Whether the window has a native handle: it is open.
bool IsOpen(const Window* window);
qint64 Right(const Screens::Screen& screen);
qint64 Bottom(const Screens::Screen& screen);
// The frame allowance of the clamping: no border and a 24-pixel title bar.
void BorderSizesKX(const Window* window, qint64& borderWidth, qint64& titleBarHeight);
// Shows or hides the window's title bar (a frameless window).
void ShowTitleBar(Window* window, bool show);
// The first control in control order whose rectangle, in window coordinates,
// holds the point; visibility plays no part. nullptr when none does.
QWidget* FindControlContainingPoint(const Window* window, qint64 x, qint64 y);
QList<CheckBox*> GetAllCheckBoxes(const Window* window);
// Selects the first row whose tag equals the tag; otherwise sets the
// selection to the fallback index (-1 for none).
void SelectByRowTag(PopupMenu* popup, const QVariant& tag, qint64 fallbackIndex);
// The tag of the selected row; an invalid QVariant when nothing is selected.
QVariant SelectedRowTag(const PopupMenu* popup);
// The frame of the program's small designed dialogs: untitled, of a fixed
// size, without a close button, on a plain background of the given colour.
void ApplyDialogFrame(Window* window, int width, int height, const QColor& background);
// The font a layout names, where it is installed, else the system font; at
// a size in pixels (0 keeps the system size), bold or plain.
QFont DesignFont(const QString& family, int pixels, bool bold);

}  // namespace WindowExt
