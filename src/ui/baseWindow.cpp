#include "ui/baseWindow.h"

#include "app/gui/basMain_Windows.h"
#include "app/gui/clsToolbar.h"
#include "core/UUID.h"
#include "framework/Timer.h"
#include "ui/MenuItemExt.h"
#include "ui/cWindowMenuItem.h"

baseWindow::baseWindow(qint64 frame, QWidget* parent) : Window(frame, parent), UUID(::UUID::NewFileSafeUUID()) {
  AddMenuHandler(QStringLiteral("menuCloseWindow"), [this] { return menuCloseWindow_Action(); });
}

baseWindow::~baseWindow() = default;

bool baseWindow::HasPositionFrame() const {
  return Frame() == FrameDocument || Frame() == FrameFloating || Frame() == FrameGlobalFloating;
}

// ---- open and close ----

void baseWindow::Event_Open() {
  TimersOpen();
  if (!PositionWindow() && HasPositionFrame() && DoStorePosition()) LoadPosition(false);
  clsRect rect(*this);
  ResizeSafe(rect, false, 0);
  SaveOldSize();
  OnOpen();
}

void baseWindow::Event_Close() {
  OnClose();
  if (HasPositionFrame() && DoStorePosition()) StorePosition();
  if (baseWindow* next = basMain::GetFrontBaseWindow(this)) {
    next->Show();
  } else {
    DefaultToolbar();
  }
  TimersClose();
}

void baseWindow::Event_Activate() { OnActivate(); }

void baseWindow::RaiseActivate() { OnActivate(); }

void baseWindow::ActivateTop() {
  try {
    for (Window* window : Windows::FrontToBack()) {
      if (dynamic_cast<clsToolbar*>(window) != nullptr) continue;
      if (auto* base = dynamic_cast<baseWindow*>(window)) base->RaiseActivate();
      break;
    }
  } catch (...) {
  }
}

// ---- menus and toolbar ----

void baseWindow::Event_EnableMenuItems() {
  if (CanClose()) MenuItemExt::MenuEnableItemByName(QStringLiteral("menuCloseWindow"), true);
  try {
    EnableClassMenuItems();
    OnEnableMenuItems();
  } catch (...) {
    // A failing handler leaves the menus as far as they got.
  }
}

bool baseWindow::menuCloseWindow_Action() {
  Close();
  return true;
}

bool baseWindow::CanClose() { return Frame() == FrameDocument && HasCloseButton(); }

void baseWindow::DefaultToolbar() { clsToolbar::DefaultToolbarShared(); }

basMain::ButtonStatusEnum baseWindow::GetDeleteButtonStatus() {
  return CanDelete() ? basMain::ButtonStatusEnum::Enabled : basMain::ButtonStatusEnum::Disabled;
}

basMain::ButtonStatusEnum baseWindow::GetSaveButtonStatus() {
  return CanSave() ? basMain::ButtonStatusEnum::Enabled : basMain::ButtonStatusEnum::Disabled;
}

// ---- Window menu ----

std::unique_ptr<cWindowMenuItem> baseWindow::wmGetItem() {
  auto item = std::make_unique<cWindowMenuItem>();
  item->SetAutoEnable(true);
  item->SetText(Title());
  item->UUID = UUID;
  item->SetChecked(Windows::At(0) == this);
  return item;
}

bool baseWindow::wmDisplayItem() { return Frame() == FrameDocument; }
