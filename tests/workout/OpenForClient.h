#pragma once

#include "app/basMain.h"
#include "clients/clsUser.h"
#include "data/clsDatabase.h"
#include "framework/gui/Window.h"

#include <gtest/gtest.h>
#include <QTest>
#include <memory>

// Makes the client current and opens a client window through the program's
// own open function; the open window of that class, active, or null.
template <class W>
W* OpenForClient(clsDatabase& db, qint32 userId, void (*open)()) {
  auto client = std::make_shared<clsUser>();
  client->GetUser(db, userId);
  basMain::SetUser(client);
  open();
  W* window = nullptr;
  for (Window* shown : Windows::FrontToBack()) {
    if (auto* found = qobject_cast<W*>(shown)) window = found;
  }
  if (window == nullptr) return nullptr;
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  return window;
}
