#pragma once

#include <QString>

class PictureButton;

// What the two start windows share.
namespace StartWindows {

// Gives the button the named picture of the image store, as a set for the
// screen's densities; a picture the store lacks leaves it without one.
void LoadIcon(PictureButton* button, const QString& picture);
// Quits 250 ms from now; a second request changes nothing.
void DelayedQuit();
// Quits at once with exit code 0.
void QuitNow();
// The menu bar stays usable under a start window (Window::SetLeavesMenuBarUsable)
// for the commands that work before any client is open: Restore Database...,
// which puts a backup in place of a damaged database. Called by each start
// window's menu-enabling hook.
void EnableMenuItems();

// A menu command chosen while a start window is open, which the start window
// does not serve itself. The menus stay usable in front of it: a command
// that needs no client and opens only a modal dialog or another program goes
// ahead (False: the application carries it out); any other is refused with
// a message naming it and saying why (True).
bool RefusedBesideStartWindow(const QString& itemName);

}  // namespace StartWindows
