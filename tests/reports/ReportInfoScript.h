#pragma once

#include "framework/gui/DateControl.h"
#include "reports/gui/frmReportInfo.h"
#include "ui/xPushButton.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

// Runs the script on the report options dialog as soon as it is shown
// modally by the action, as a user at the keyboard and mouse would. A
// dialog the script leaves open is cancelled afterwards, so no test waits
// for ever; whether it was left open is answered. False in ran when no
// dialog came.
struct ReportInfoScript {
  bool mRan = false;
  bool mLeftOpen = false;

  void Run(const std::function<void(frmReportInfo*)>& script, const std::function<void()>& action) {
    QPointer<frmReportInfo> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<frmReportInfo*>(QApplication::activeModalWidget());
      if (dialog == nullptr || mRan) return;
      mRan = true;
      poll.stop();
      seen = dialog;
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      script(dialog);
      if (seen && !seen->IsClosing() && seen->isVisible()) {
        mLeftOpen = true;
        seen->cmdCancel->click();
      }
    });
    poll.start(5);
    action();
  }
};

// Moves the day of a date picker by the arrow keys, up for a positive
// count, as the platform delivers them to the focused control.
inline void StepDay(frmReportInfo* dialog, DateControl* picker, int steps) {
  picker->setFocus(Qt::OtherFocusReason);
  picker->setSelectedSection(QDateTimeEdit::DaySection);
  for (int i = 0; i < std::abs(steps); ++i)
    QTest::keyClick(dialog->windowHandle(), steps > 0 ? Qt::Key_Up : Qt::Key_Down);
}
