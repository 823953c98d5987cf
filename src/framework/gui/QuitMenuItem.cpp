#include "framework/gui/QuitMenuItem.h"

#include "framework/gui/Application.h"

bool QuitMenuItem::Event_Action() {
  Application::Quit(0);
  return true;
}
