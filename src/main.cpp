#include "app/QuitRequest.h"
#include "app/gui/App.h"
#include "core/PrintPrompt.h"
#include "core/Universals_Files.h"
#include "core/UserPrompt.h"
#include "enterprise/gui/EnterpriseWindows.h"
#include "framework/gui/Application.h"
#include "framework/gui/PdfPages.h"
#include "framework/gui/QtPrinter.h"
#include "maintenance/gui/MaintenanceWindows.h"
#include "maintenance/gui/UpkeepWindows.h"
#include "meals/MealPlanningDialogs.h"
#include "meals/gui/MealPlanningWindows.h"
#include "reports/PrintProgress.h"
#include "reports/gui/frmPrintProgressDialog.h"
#include "ui/QtPrompter.h"

#include <cstdlib>

int main(int argc, char* argv[]) {
  App application(argc, argv);
  UserPrompt::Install(std::make_shared<QtPrompter>());
  PrintPrompt::Install(std::make_shared<QtPrinter>());
  PrintProgress::Install(&frmPrintProgressDialog::Open);
  Universals::InstallPdfPrintService(&PdfPages::Print);
  MealPlanningDialogs::Install(std::make_shared<MealPlanningWindows>());
  UpkeepWindows::Install();
  MaintenanceWindows::Install();
  EnterpriseWindows::Install();
  int exitCode = 0;
  try {
    try {
      application.Event_Open();
      // A quit asked for during start-up ends the program without the loop.
      exitCode = Application::QuitRequested() ? Application::ExitCode() : application.exec();
    } catch (const QuitRequest&) {
      // A fatal start-up message has been shown: the program ends quietly.
    }
    application.Event_Close();
  } catch (...) {
    application.ReportUnhandled(std::current_exception());
    return EXIT_FAILURE;
  }
  return exitCode;
}
