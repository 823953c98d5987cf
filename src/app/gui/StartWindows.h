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

}  // namespace StartWindows
