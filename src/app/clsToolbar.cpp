#include "app/clsToolbar.h"

#include "app/mdiMain.h"
#include "framework/Screens.h"
#include "ui/WindowExt.h"

clsToolbar::clsToolbar(QWidget* parent) : baseWindow(FrameFloating, parent) {}

void clsToolbar::DefaultToolbarShared() {
  using namespace basMain;
  mdiMain::SetButtonStatus(QStringLiteral("FoodDetails"), ButtonStatusEnum::Enabled);
  mdiMain::SetButtonStatus(QStringLiteral("NewUser"), ButtonStatusEnum::Enabled);
  mdiMain::SetButtonStatus(QStringLiteral("OpenUser"), ButtonStatusEnum::Enabled);
  mdiMain::SetButtonStatus(QStringLiteral("EditUser"), ButtonStatusEnum::Disabled);
  for (const char* name : {"New", "Save", "Undo", "Edit", "Delete"}) {
    mdiMain::SetButtonStatus(QString::fromLatin1(name), ButtonStatusEnum::Hidden);
  }
}

void clsToolbar::SetButtonStatus(const QString&, basMain::ButtonStatusEnum) {
  // The toolbar window has no buttons of its own yet.
}

bool clsToolbar::PositionWindow() {
  if (Screens::Count() == 0) return false;
  const QRect area = Screens::At(0).mAvailable;
  SetLeft(area.x());
  SetTop(area.y());
  return true;
}

void clsToolbar::OnOpen() { WindowExt::ShowTitleBar(this, false); }
