#pragma once

#include "framework/gui/Window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs the opener and, once a modal window of class T is up and active,
// the script in it; a window the script left open is closed afterwards.
// False when no such window came up.
template <class T>
bool WithModal(const std::function<void()>& opener, const std::function<void(T*)>& script) {
  bool ran = false;
  QPointer<T> seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (window == nullptr || ran) return;
    ran = true;
    poll.stop();
    seen = window;
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    script(window);
    if (seen && !seen->IsClosing()) seen->Close();
  });
  poll.start(5);
  opener();
  return ran;
}
