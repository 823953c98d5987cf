#pragma once

#include "scale/gui/frmScaleSelector.h"
#include "support/ModalScript.h"
#include "ui/xPushButton.h"
#include "wizard/gui/frmDietWizard.h"

#include <QTest>

// The wizard's Use Scale button, then the first scale model chosen with Next
// in the selector that comes up. True when the selector came and went.
inline bool ChooseFirstScale(frmDietWizard* wizard) {
  return WithModal<frmScaleSelector>([wizard] { QTest::mouseClick(wizard->cmdTanita(), Qt::LeftButton); },
                                     [](frmScaleSelector* selector) {
                                       selector->cnList()->SetListIndex(0);
                                       QTest::mouseClick(selector->cnNext(), Qt::LeftButton);
                                     });
}
