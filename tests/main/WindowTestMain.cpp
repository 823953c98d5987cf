// Entry point of the window tests: a real QApplication (offscreen under
// CTest) and GoogleTest, with a scripted prompter so no test can block on a
// modal box.
#include "support/FailureRecap.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No test writes into the user's own data, preferences or documents: the
  // program's folders point into one temporary folder for the whole run.
  QTemporaryDir home;
  for (const char* variable : {"ALIMORA_DATA_DIR", "ALIMORA_PREFERENCES_DIR", "ALIMORA_DOCUMENTS_DIR"}) {
    if (qEnvironmentVariableIsEmpty(variable)) qputenv(variable, home.filePath(QString::fromLatin1(variable)).toUtf8());
  }
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ScriptedPrompterEnvironment);
  FailureRecap::Install();
  TempDatabase::ServeAsProgramDatabase(true);
  return RUN_ALL_TESTS();
}
