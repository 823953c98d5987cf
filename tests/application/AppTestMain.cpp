// Entry point of the application object's tests: the process runs the
// program's own application object (offscreen under CTest) with the scripted
// prompter, so its menus, dispatch and failure path are the real ones.
#include "app/gui/App.h"
#include "support/FailureRecap.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No test writes into the user's own data, preferences or documents.
  QTemporaryDir home;
  for (const char* variable : {"ALIMORA_DATA_DIR", "ALIMORA_PREFERENCES_DIR", "ALIMORA_DOCUMENTS_DIR"}) {
    if (qEnvironmentVariableIsEmpty(variable)) qputenv(variable, home.filePath(QString::fromLatin1(variable)).toUtf8());
  }
  App application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ScriptedPrompterEnvironment);
  FailureRecap::Install();
  TempDatabase::ServeAsProgramDatabase(true);
  return RUN_ALL_TESTS();
}
