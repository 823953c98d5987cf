#include "app/mdiMain.h"

#include "app/clsToolbar.h"

namespace mdiMain {

void SetButtonStatus(const QString& buttonName, basMain::ButtonStatusEnum status) {
  if (clsToolbar* toolbar = basMain::GetfrmToolbar()) toolbar->SetButtonStatus(buttonName, status);
}

}  // namespace mdiMain
