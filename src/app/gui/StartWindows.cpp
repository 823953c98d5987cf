#include "app/gui/StartWindows.h"

#include "app/gui/App.h"
#include "core/MessageStrings.h"
#include "core/iImageServer.h"
#include "framework/gui/Application.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/PictureButton.h"
#include "ui/MenuItemExt.h"

#include <QSet>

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

namespace {

// The commands that work while a start window is open: each needs no client
// and opens a modal dialog, another program or a document, or acts on the
// start window itself.
const QSet<QString>& WorkBesideStartWindow() {
  static const QSet<QString> names = [] {
    QSet<QString> set;
    for (const char* name : {"menuCloseWindow",
                             "menuRevertToLastSaved",
                             "EditUndo",
                             "EditCut",
                             "EditCopy",
                             "EditPaste",
                             "EditClear",
                             "EditSelectAll",
                             "menuDeleteTemplates",
                             "menuImportRecipes",
                             "menuExportRecipes",
                             "menuDisplayOptions",
                             "menuBackup",
                             "menuRestoreDatabase",
                             "menuShowDatabase",
                             "menuSetDatabaseLocation",
                             "menuFileCheckForUpdates",
                             "menuCheckForUpdates",
                             "menuCalculator",
                             "menuExchangeList",
                             "menuExchangeListShort",
                             "menuFoodDiaryForm",
                             "menuquestionnaire",
                             "menuReportHeader",
                             "menuhandouts",
                             "menuRecipes",
                             "menuTemplates",
                             "menuManageMealFavorites",
                             "menuContents",
                             "menuSupport",
                             "menuAbout",
                             "menuCascadeWindows"}) {
      set.insert(QString::fromLatin1(name).toLower());
    }
    return set;
  }();
  return names;
}

}  // namespace

bool RefusedBesideStartWindow(const QString& itemName) {
  if (WorkBesideStartWindow().contains(itemName.toLower())) return false;
  const MenuItem* item = MenuItemExt::ItemByName(Menus::ApplicationMenuBar(), itemName);
  // A Window menu entry names a window, which is there to be shown.
  if (item == nullptr) return false;
  const QString caption = QString(item->Text()).remove(u'&');
  MessageStrings::MessageBoxAL(
      QStringLiteral("\"") + caption +
      QStringLiteral("\" cannot be used while the start window is open. Open a client or choose New User in the "
                     "start window, or close it, and then choose \"") +
      caption + QStringLiteral("\" again."));
  return true;
}

void EnableMenuItems() { MenuItemExt::MenuEnableItemByName(QStringLiteral("menuRestoreDatabase"), true); }

}  // namespace StartWindows
