#pragma once

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <exception>
#include <functional>
#include <memory>
#include "app/gui/AppVersion.h"

class AppImages;
class MenuItem;
class QMainWindow;
class Timer;

// The application object: start-up (its open event), shut-down (its close
// event), the last stop of every failure nobody caught, the menu bar of the
// edition with its enabling, and the application's menu commands, bound by
// item name.
class App : public QApplication, public AppVersion {
  Q_OBJECT
public:
  App(int& argc, char** argv);
  ~App() override;

  // The application object of the process; nullptr when the process runs
  // another kind of Qt application (tests of other parts).
  static App* Instance();

  // ---- life cycle (App.cpp) ----
  // The first half of start-up; ends with basMain::Main and what follows it.
  void Event_Open();
  // Stores the running version, writes the preferences, closes the database
  // and releases the global objects.
  void Event_Close();
  // Registers the program's object factory; the preferences file holds a
  // dictionary that only it creates.
  void RegisterFactories();
  // Logs and shows a failure nobody caught; False: the program must end.
  bool Event_UnhandledException(std::exception_ptr failure);
  // The unhandled-failure path: the event, then the end of the program. A
  // quit asked for after a fatal message is no failure: it quits quietly.
  void ReportUnhandled(std::exception_ptr failure);
  // How the program ends after an unhandled failure (tests replace it).
  using Terminator = std::function<void(int exitCode)>;
  static Terminator SetTerminator(Terminator terminator);

  // Gives the installation its "ClientId" once.
  static void VerifyClientId();
  // Quits once the period has passed; the first request wins.
  void DelayedQuit(qint64 milliseconds);
  void DelayedQuitHandler(Timer* timer);
  static QString BitArchitecture() { return QStringLiteral("64-bit"); }
  // The maximised frame window that holds the menu bar.
  QMainWindow* MainFrame() const;
  void ShowMainFrame();
  // Where the frame's menu bar lies on the screen; empty while it is not shown.
  QRect MenuBarArea() const;

  // ---- menus (App_Menus.cpp) ----
  void ChooseMenu();
  void MenuVersioning();
  void MenuRefresh_Tanita();
  void DisplayOptionRefresh() { MenuRefresh_Tanita(); }
  void EnableMenuItem(const QString& name, bool enabled);
  // The application's step of the menu enabling.
  void Event_EnableMenuItems();
  void EnableMenuItemsAfterAppKX();
  // A whole menu refresh: every item back to its auto-enable flag, the
  // items' own refresh, the front window's step, then the application's.
  void RefreshMenus();
  // A chosen item: the front window's handler first, then the
  // application's, then the standard editing commands.
  bool DispatchMenuCommand(MenuItem* item);
  // The application's handler of an item name (letter case ignored).
  bool HandleMenuCommand(const QString& name);
  bool HasMenuHandler(const QString& name) const;

  // ---- the menu commands (App_MenuHandlers.cpp) ----
  bool _menuNewUser_Action();
  bool _menuOpenUser_Action();
  bool _menuCloseWindow_Action();
  bool _menuFoodDetails_Action();
  bool _menuReportHeader_Action();
  bool _menuRecipesCustom_Action();
  bool _menuManageMealFavorites_Action();
  bool _menuGlycemicTable_Action();
  bool _menuTemplates_Action();
  bool _menuExerciseLog_Action();
  bool _menuMealsScreen_Action();
  bool _menuExercise_Action();
  bool _menuMeasurements_Action();
  bool _menuTrackingAndGoals_Action();
  bool _menuCalculator_Action();
  bool _menuBackup_Action();
  bool _menuAbout_Action();
  bool _menuSupport_Action();
  bool _menuCalorieTracking_Action();
  bool _menuGroceryList_Action();
  bool _menuBodyProfile_Action();
  bool _menuExerciseReport_Action();
  bool _menuUserProfile_Action();
  bool _menuMealPlanner_Action();
  bool _menuMealDetails_Action();
  bool _menuDietaryAnalysis_Action();
  bool _menuhandouts_Action();
  bool _menuCascadeWindows_Action();
  bool _menuContents_Action();
  bool _menuUserNotes_Action();
  bool _menuNutrientSummaryProfile_Action();
  bool _menuFAM_Action();
  bool _menuquestionnaire_Action();
  bool _menuExchangeList_Action();
  bool _menuExchangeListShort_Action();
  bool _menuFoodDiaryForm_Action();
  bool _menuRecipes_Action();
  bool _menuNewReportLogo_Action();
  bool _menuImport_Action();
  bool _menuGraphComposition_Action();
  bool _menuGraphMeasurement_Action();
  bool _menuClientHealthSummary_Action();
  bool _menuExport_Action();
  bool _menuComposition_Action();
  bool _menuAdminSetup_Action();
  bool _menuClientServices_Action();
  bool _menuAddNewLogin_Action();
  bool _menuEditLogin_Action();
  bool _menuViewLoginTime_Action();
  bool _menuDisplayOptions_Action();
  bool _menuUserReports_Action();
  bool _menuDietaryNeeds_Action();
  bool _menuReportsContest_Action();
  bool _menuShowDatabase_Action();
  bool _menuDeleteTemplates_Action();
  bool _menuSetDatabaseLocation_Action();
  bool _menuRestoreDatabase_Action();
  bool _menuCheckForUpdates_Action(qint64 index);
  bool _menuNewMealTemplate_Action(qint64 index);
  bool _menuFileCheckForUpdates_Action();
  bool _menuExportUserReport_Action();
  bool _menuBodyCompositionSummaryReport_Action(qint64 index);
  bool _menuRmrEnergyBalanceReport_Action();
  bool _menuExportRecipes_Action();
  bool _menuImportRecipes_Action();

  // How the calculator reaches the desktop (tests replace it). It answers
  // whether the desktop took the request.
  using Launcher = std::function<bool(const QString& what)>;
  static Launcher SetCalculatorLauncher(Launcher launcher);

  bool notify(QObject* receiver, QEvent* event) override;

private:
  void RegisterMenuHandlers();
  void InstallMenuBar(MenuItem* bar);
  // A menu refresh once the events under way are done, at most one pending.
  void QueueMenuRefresh();

  // The image store, created by the open event.
  std::shared_ptr<AppImages> ImageServer;
  QHash<QString, std::function<bool()>> mMenuHandlers;
  std::unique_ptr<Timer> DelayedQuitTimer;
  std::unique_ptr<QMainWindow> mMainFrame;
  QPointer<MenuItem> mAttachedBar;
  bool mRefreshingMenus = false;
  bool mMenuRefreshQueued = false;
};
