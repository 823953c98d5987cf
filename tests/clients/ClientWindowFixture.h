#pragma once

#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "app/gui/basMain_Main.h"
#include "app/gui/basMain_Windows.h"
#include "clients/gui/frmUser.h"
#include "clients/gui/frmUserList.h"
#include "core/VersionControl.h"
#include "data/ClientFixture.h"
#include "support/ScriptedPrompter.h"
#include "ui/WindowFixture.h"

#include <QTest>

// The client windows over a real database file holding two clients (1 "Ann
// O'Brien", 2 "Zoë Ångström") and a template (3), each client with a row in
// every table that belongs to a client. No window is left open afterwards.
class ClientWindowFixture : public ClientFixture {
protected:
  void SetUp() override {
    ClientFixture::SetUp();
    WindowReset();
    basMain::SetAppManager(&mManager);
    mTier = VersionControl::ProductTier();
    mBrand = VersionControl::ProductBrand();
    basMain::SetEditionFromTier();
  }
  void TearDown() override {
    for (Window* window : Windows::FrontToBack()) delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WindowReset();
    basMain::SetAppManager(nullptr);
    VersionControl::SetEdition(mTier, mBrand);
    basMain::SetEditionFromTier();
    ClientFixture::TearDown();
  }
  static void WindowReset() {
    basMain::SetRegistry(std::make_shared<clsRegistry>());
    basMain::SetUser(nullptr);
    Screens::SetLayout(std::nullopt);
    Menus::SetApplicationMenuBar(nullptr);
  }

public:
  // The profile window of a client, open and loaded.
  frmUser* OpenProfile(qint64 userID) {
    auto* profile = new frmUser(Db(), userID);
    profile->Show();
    return profile;
  }
  // Runs as edition 1, 2 or 3 until the test ends.
  void Edition(qint64 tier) const {
    VersionControl::SetEdition(tier, mBrand);
    basMain::SetEditionFromTier();
  }

  template <class C>
  static C* Find(QWidget* window, const char* name) {
    C* control = window->findChild<C*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // A committed value of the client's row.
  QVariant UserColumn(int userID, const char* column) const {
    return mDb.CommittedValue(
        QStringLiteral("select %1 from [User] where UserID = %2").arg(QLatin1String(column)).arg(userID));
  }

  clsAppManager mManager;
  qint64 mTier = 0;
  qint64 mBrand = 0;
};
