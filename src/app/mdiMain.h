#pragma once

#include "app/basMain.h"

#include <QString>

// The toolbar facade through which windows set the state of the toolbar's
// buttons. Every call is dropped while no toolbar window is open.
namespace mdiMain {

void SetButtonStatus(const QString& buttonName, basMain::ButtonStatusEnum status);

}  // namespace mdiMain
