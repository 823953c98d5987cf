#include "core/MessageStrings.h"
#include "core/Universals.h"
#include "core/UserPrompt.h"
#include "ui/QtPrompter.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  Universals::OpenStringConstants();
  UserPrompt::Install(std::make_shared<QtPrompter>());

  QMainWindow window;
  window.setWindowTitle(MessageStrings::msgAppName());
  window.resize(1024, 700);
  window.show();
  return application.exec();
}
