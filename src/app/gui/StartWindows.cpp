#include "app/gui/StartWindows.h"

#include "app/gui/App.h"
#include "core/iImageServer.h"
#include "framework/gui/Application.h"
#include "framework/gui/PictureButton.h"
#include "ui/MenuItemExt.h"

namespace StartWindows {

void LoadIcon(PictureButton* button, const QString& picture) {
  if (auto server = AppImageServer::Get()) button->SetIcon(server->GetImageCloneAsSet(picture, true, 1, false));
}

void DelayedQuit() {
  if (App* app = App::Instance()) app->DelayedQuit(250);
}

// The framework's quit: it also ends a program whose start window is shown
// before the event loop runs.
void QuitNow() { Application::Quit(0); }

void EnableMenuItems() { MenuItemExt::MenuEnableItemByName(QStringLiteral("menuRestoreDatabase"), true); }

}  // namespace StartWindows
