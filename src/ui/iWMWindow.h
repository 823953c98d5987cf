#pragma once

#include <QString>
#include <memory>

class cWindowMenuItem;

// A window that can be listed in the Window menu.
class iWMWindow {
public:
  virtual ~iWMWindow();
  // The window's identifier, by which its entry finds it again.
  virtual QString GetUUID() const = 0;
  // A new entry standing for the window.
  virtual std::unique_ptr<cWindowMenuItem> wmGetItem() = 0;
  // Whether the window is to be listed.
  virtual bool wmDisplayItem() = 0;
};
