#include "app/App.h"
#include "core/UserPrompt.h"
#include "ui/DoubleClick.h"
#include "ui/QtPrompter.h"

#include <cstdlib>

int main(int argc, char* argv[]) {
  App application(argc, argv);
  UserPrompt::Install(std::make_shared<QtPrompter>());
  DoubleClick::StartupDoubleClick();
  try {
    application.ChooseMenu();
    application.MenuVersioning();
    application.ShowMainFrame();
    return application.exec();
  } catch (...) {
    application.ReportUnhandled(std::current_exception());
    return EXIT_FAILURE;
  }
}
