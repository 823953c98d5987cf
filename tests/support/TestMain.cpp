// Entry point of every test binary: a real QApplication (offscreen under
// CTest) and GoogleTest, with a scripted prompter so no test can block on a
// modal box.
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ScriptedPrompterEnvironment);
  return RUN_ALL_TESTS();
}
