#pragma once

#include "framework/gui/RadioButton.h"
#include "scale/TanitaBf350Protocol.h"
#include "scale/gui/frmScaleData_TanitaBf350.h"
#include "scale/gui/frmScaleSelector.h"
#include "support/ModalScript.h"
#include "ui/SerialPortPopupKX.h"
#include "ui/xPushButton.h"
#include "wizard/gui/frmDietWizard.h"

#include <gtest/gtest.h>
#include <QTest>
#include <functional>

// The wizard's Use Scale button, then the first scale model chosen with Next
// in the selector that comes up. True when the selector came and went.
inline bool ChooseFirstScale(frmDietWizard* wizard) {
  return WithModal<frmScaleSelector>([wizard] { QTest::mouseClick(wizard->cmdTanita(), Qt::LeftButton); },
                                     [](frmScaleSelector* selector) {
                                       selector->cnList()->SetListIndex(0);
                                       QTest::mouseClick(selector->cnNext(), Qt::LeftButton);
                                     });
}

// A reading through the wizard: the first scale model, then in the scale
// window the first port, Standard and Send; beforeSend runs just before the
// Send, whileOpen once the window holds the reading, which is then closed.
// The window keeps the scale's own timing, so the patience is derived from
// it. True when the window came, took a reading and went.
inline bool TakeReading(frmDietWizard* wizard,
                        const std::function<void(frmScaleData_TanitaBf350*)>& beforeSend = nullptr,
                        const std::function<void(frmScaleData_TanitaBf350*)>& whileOpen = nullptr) {
  constexpr TanitaBf350Protocol::Timing scale;
  const int patience = 10 * (scale.QuietMs + scale.EchoLimitMs);
  bool read = false;
  const bool ran = WithModal<frmScaleData_TanitaBf350>(
      [&] { EXPECT_TRUE(ChooseFirstScale(wizard)) << "no scale selector"; },
      [&](frmScaleData_TanitaBf350* capture) {
        capture->cnSelectPort()->setCurrentIndex(0);
        capture->cnStandard()->click();
        if (beforeSend) beforeSend(capture);
        QTest::mouseClick(capture->cnSend(), Qt::LeftButton);
        read = QTest::qWaitFor([capture] { return capture->HasSuccessfulRun(); }, patience);
        if (read && whileOpen) whileOpen(capture);
        QTest::mouseClick(capture->cnClose(), Qt::LeftButton);
      },
      2 * patience);
  return ran && read;
}
