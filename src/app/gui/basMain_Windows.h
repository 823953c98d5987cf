#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class Window;
class clsUser;
class baseWindow;
class clsToolbar;
class frmBodyComposition;
class frmInvoices;
class frmTransactions;
class frmUserServices;
class frmMeals;
class frmUser;

// The window registry and the open, get and refresh functions of the main
// module. The registry is the framework's list of open windows, read afresh
// at every call; base windows are found by their Name, letter case ignored.
namespace basMain {

// ---- registry ----
// The front-most open base window that is not a toolbar window and not the
// one left out; nullptr when there is none.
baseWindow* GetFrontBaseWindow(const baseWindow* leaveOut = nullptr);
// The front-most open toolbar window; nullptr when none is open.
clsToolbar* GetfrmToolbar();
// Calls AdjustUnits on every open base window.
void NotifyAdjustUnits();

// ---- the current client ----
// The one rule by which another client (or none) becomes current: unless
// the client of that identifier is current already, her profile and every
// window with her data close first, the one left out aside, each with its
// save question, so that no edit of hers is saved onto another client.
// False when one of them stays open (its question cancelled): the current
// client must then stay as she is.
bool LeaveCurrentClientFor(qint64 userId, const baseWindow* leaveOut = nullptr);
// Makes the client current (nullptr: none) by that rule and tells every open
// base window (baseWindow::CurrentClientChanged), so that a window working on
// the current client without data of hers (her reports) follows it. False,
// and nothing changed, when a window of the current client stays open.
bool MakeCurrentClient(std::shared_ptr<clsUser> client, const baseWindow* leaveOut = nullptr);
// Whether a window that works on the current client is open, the one left
// out (a window closing) aside: the one rule by which the client's menu
// items and toolbar buttons are offered.
bool ClientWindowOpen(const baseWindow* leaveOut = nullptr);
// Whether the window's Name is that name, letter case ignored.
bool NameMatches(const baseWindow* window, const QString& name);
bool IsFormLoaded(const QString& name);
qint64 FormLoadCount(const QString& name);
// Shows the front-most base window of that name; False when there is none.
bool FormToFront(const QString& name);
// Asks every open base window of that name to close; false when one of
// them refused and stays open.
bool CloseFormType(const QString& name);
// Asks her profile (unless profiles is false: a profile closing her windows)
// and every open window that shows the current client's data to close, the
// one left out aside, each with its own save question; false when one
// refused and stays open.
bool CloseClientWindows(const baseWindow* leaveOut = nullptr, bool profiles = true);
// Every open base window, front-most first.
QList<baseWindow*> GetBaseWindows();
// Closes every window, back-most first, except those kept; False as soon as
// one refuses (the windows in front of it stay open).
bool CloseAllWindows(const QList<Window*>& keep = {});

// The front-most open window of a class (or of a class derived from it).
template <typename T>
T* GetWindowOfClass();

// Raises the front-most base window of that name, or makes one with the
// factory and shows it non-modally. A factory that answers nullptr opens
// nothing.
void OpenWindow(const QString& name, const std::function<baseWindow*()>& factory);

// ---- open functions ----
// Needs a current client to create the window; an open one is raised anyway.
void OpenfrmMeals();
void OpenfrmBodyComposition();
void OpenfrmGoals();
void OpenfrmFoodDetails();
void OpenfrmExerciseLog();
void OpenfrmExercise();
// The client's exercise window of the edition: the workout log in edition 1,
// the exercise energy log elsewhere; the Exercise menu command and button.
void OpenClientExercise();
void OpenfrmUser();
void OpenfrmBodyMeasurement();
void OpenfrmFAM();
// Needs a current client to create the window; an open one is raised anyway.
void OpenfrmUserReports();
// Edition 1 only; elsewhere it does nothing at all.
void OpenfrmContestUser();
void OpenfrmWebUpload();
// A second request, for any client, raises the open invoice list.
void OpenfrmInvoices(qint64 userId, const QString& userName);
// A second request, for any client, raises the open transactions list.
void OpenfrmTransactions(qint64 userId, const QString& userName);
// The client services window of practice management, raised when open.
void OpenfrmUserServices();
// Raises the toolbar, or makes one at the available left edge of its screen.
void OpenfrmToolbar();

// ---- get functions: the front-most open window of the class, or nullptr ----
frmInvoices* GetfrmInvoices();
frmTransactions* GetfrmTransactions();
frmUserServices* GetfrmUserServices();
// The open window named "frmUser", the client profile.
frmUser* GetfrmUser();
// The open window named "frmBodyComposition"; the web upload asks it about unsaved edits.
frmBodyComposition* GetfrmBodyComposition();
// The open window named "frmMeals".
frmMeals* GetfrmMeals();

// ---- refresh functions: reload the window when one is open ----
void RefreshfrmMeals();
void RefreshfrmGoals();
void RefreshfrmBodyComposition();
void RefreshfrmInvoices();
void RefreshfrmUserServices();
void RefreshfrmTransactions();
// The open meal planner's copy-meals dialog, copying into the day it shows;
// nothing without an open meal planner.
void CopyFromfrmMeals();

// ---- client commands, each modal ----
// The client list, the menu command and the toolbar button alike: refused
// with a message while the meal planner or the workout log is open; her
// profile and every window of hers close first, each asking to save.
void cmdOpenUser();
// A new client in the wizard: her profile and every window of hers close
// first, each asking to save.
void cmdNewUser();
void cmdEditUser();

// Opens the report logo window, after checking that the logo has a place.
void UserImportReportLogo();

// Opens the companion web service's company login page in the browser.
void OpenWebConsole();

}  // namespace basMain

#include "framework/gui/Window.h"

template <typename T>
T* basMain::GetWindowOfClass() {
  for (Window* window : Windows::FrontToBack()) {
    if (auto* found = dynamic_cast<T*>(window)) return found;
  }
  return nullptr;
}
