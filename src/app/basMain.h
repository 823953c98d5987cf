#pragma once

#include "app/basMain_Enums.h"

#include <QtGlobal>
#include <memory>

class baseWindow;
class clsAppManager;
class clsDatabase;
class clsRegistry;
class clsToolbar;
class clsUser;

// The main module: the program's global objects and the window lookups that
// menus, toolbar and windows share.
namespace basMain {

// The front-most open base window that is not a toolbar window and not the
// one left out; nullptr when there is none.
baseWindow* GetFrontBaseWindow(const baseWindow* leaveOut = nullptr);
// The front-most open toolbar window; nullptr when none is open.
clsToolbar* GetfrmToolbar();
// Calls AdjustUnits on every open base window.
void NotifyAdjustUnits();

// The current client; nullptr when no client is open.
std::shared_ptr<clsUser> User();
void SetUser(std::shared_ptr<clsUser> user);

// The preferences store of the process.
clsRegistry& Registry();
void SetRegistry(std::shared_ptr<clsRegistry> registry);

// The application manager, owner of the database and the display settings;
// the nil-object error when there is none.
clsAppManager* AppManager();
// Installs the application manager (its owner keeps it); nullptr removes it.
void SetAppManager(clsAppManager* manager);

// The one data-access object: the application manager's. The nil-object
// error when there is none.
clsDatabase* ALDB();
// Puts a data-access object in the place of the application manager's, for
// code that runs without one (tests); nullptr goes back to the manager's.
void SetALDB(clsDatabase* database);

}  // namespace basMain

#include "app/basMain_Units.h"
