#pragma once

#include "app/gui/App.h"
#include "core/VersionControl.h"
#include "framework/gui/MenuItem.h"
#include "support/ScriptedPrompter.h"
#include "ui/MenuItemExt.h"
#include "ui/WindowFixture.h"

// Window tests run under the application object, with the edition of the
// build restored after each test.
class AppFixture : public WindowFixture {
protected:
  void TearDown() override {
    WindowFixture::TearDown();
    VersionControl::SetEdition(VersionControl::BuildProductTier(), VersionControl::BuildProductBrand());
  }
  static App& app() { return *App::Instance(); }
  // Installs a bar for the test; the test owns it.
  static void Install(MenuItem& bar) { Menus::SetApplicationMenuBar(&bar); }
  static MenuItem* Item(const MenuItem& bar, const char* name) { return MenuItemExt::ItemByName(&bar, name); }
  static bool Enabled(const MenuItem& bar, const char* name) {
    const MenuItem* item = Item(bar, name);
    EXPECT_NE(item, nullptr) << name;
    return item != nullptr && item->Enabled();
  }
};

// A base window that serves menu items by name.
class HandlingWindow : public TestWindow {
public:
  using TestWindow::TestWindow;
  using Window::AddMenuHandler;
  bool mRefuseClose = false;

protected:
  bool Event_CancelClose(bool) override { return mRefuseClose; }
};
