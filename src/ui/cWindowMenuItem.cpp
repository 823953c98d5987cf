#include "ui/cWindowMenuItem.h"

#include "framework/gui/Window.h"
#include "ui/iWMWindow.h"

iWMWindow::~iWMWindow() = default;

bool cWindowMenuItem::Event_Action() {
  for (Window* window : Windows::FrontToBack()) {
    auto* listed = dynamic_cast<iWMWindow*>(window);
    if (listed != nullptr && listed->GetUUID() == UUID) {
      window->Show();
      return true;
    }
  }
  return false;
}
