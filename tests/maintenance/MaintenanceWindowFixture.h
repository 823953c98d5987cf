#pragma once

#include "app/EnvironmentScope.h"
#include "app/ShellFixture.h"
#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "app/gui/Features.h"
#include "core/ckxDictionary.h"
#include "core/clsRegistry.h"
#include "framework/gui/Application.h"
#include "support/ModalScript.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

// A maintenance window over a real database file, with preferences and data
// folders of the test's own.
class MaintenanceWindowFixture : public ShellFixture {
protected:
  void SetUp() override {
    ShellFixture::SetUp();
    ckxDictionary::RegisterFactory();
    basMain::SetAppManager(&mManager);
    Prompter().mMessages.clear();
  }
  void TearDown() override {
    ShellFixture::TearDown();
    basMain::SetAppManager(nullptr);
    Application::ResetQuit();
  }

  // Opens the window through the program's own open function, modally, and
  // runs the script in it.
  template <class T>
  bool WithWindow(Window* (*open)(), const std::function<void(T*)>& script) {
    return WithModal<T>([&] { open()->ShowModal(); }, script);
  }
  // The preference as the preferences file on disk holds it.
  static QVariant OnDisk(const QString& name) {
    clsRegistry reread;
    reread.LoadPreferences();
    return reread.GetPreference(name, QStringLiteral("<absent>"));
  }

  QTemporaryDir mPreferences;
  QTemporaryDir mData;
  EnvironmentScope mPreferencesDir{"ALIMORA_PREFERENCES_DIR", mPreferences.path()};
  EnvironmentScope mDataDir{"ALIMORA_DATA_DIR", mData.path()};
  clsAppManager mManager;
};
