#include "app/gui/basMain_Windows.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/MenuItem.h"
#include "practice/gui/frmInvoices.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "ui/WindowFixture.h"

#include <QPointer>

// The lists read a real, empty practice database.
class InvoiceListFixture : public WindowFixture {
protected:
  TempDatabase mDb;
};

namespace {

using InvoiceList = InvoiceListFixture;

// A window the invoice list might be opened over.
class OtherWindow : public baseWindow {
public:
  OtherWindow() { SetBounds(40, 40, 300, 200); }
  QString Name() const override { return QStringLiteral("frmMeals"); }
};

}  // namespace

TEST_F(InvoiceList, OpensOnceForItsClientAndASecondRequestRaisesIt) {
  EXPECT_EQ(basMain::GetfrmInvoices(), nullptr);
  basMain::OpenfrmInvoices(7, "Ames, Ben");
  QPointer<frmInvoices> window = basMain::GetfrmInvoices();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Name(), "frmInvoices");
  EXPECT_EQ(window->Title(), "Invoices for Ames, Ben");
  EXPECT_EQ(window->Width(), 600);
  EXPECT_EQ(window->Height(), 400);
  EXPECT_EQ(window->Frame(), Window::FrameDocument);
  EXPECT_TRUE(window->Resizeable());
  EXPECT_EQ(window->grdInvoices->ListCount(), 0) << "Ben has no invoice";
  EXPECT_EQ(window->mlngUserID, 7);
  EXPECT_EQ(window->mstrUserName, "Ames, Ben");

  (new OtherWindow)->Show();
  EXPECT_NE(Windows::At(0), window.data());
  // Another client is selected now: the open window is raised showing hers.
  RunSql(mDb.Connection(),
         "INSERT INTO [User] (UserID, FirstName, LastName, Master) VALUES (9, 'Cy', 'Cole', 0); "
         "INSERT INTO Invoice (InvoiceNumber, UserID, InvoiceDate) VALUES (1024, 9, '2024-01-05')");
  basMain::OpenfrmInvoices(9, "Cole, Cy");
  EXPECT_EQ(basMain::FormLoadCount("frmInvoices"), 1);
  EXPECT_EQ(Windows::At(0), window.data());
  EXPECT_EQ(window->mlngUserID, 9);
  EXPECT_EQ(window->Title(), "Invoices for Cole, Cy");
  ASSERT_EQ(window->grdInvoices->ListCount(), 1);
  EXPECT_EQ(window->grdInvoices->Cell(0, 0), "1024");

  // Closed through the Window menu's command, the next request opens a window for the client selected then.
  EXPECT_TRUE(window->HandleMenuCommand("menuCloseWindow"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(basMain::IsFormLoaded("frmInvoices"));
  basMain::OpenfrmInvoices(9, "Cole, Cy");
  ASSERT_NE(basMain::GetfrmInvoices(), nullptr);
  EXPECT_EQ(basMain::GetfrmInvoices()->mlngUserID, 9);
  EXPECT_EQ(basMain::GetfrmInvoices()->mstrUserName, "Cole, Cy");
}

TEST_F(InvoiceList, ARefreshReloadsOnlyAnOpenWindowAndLeavesItAsItWas) {
  basMain::RefreshfrmInvoices();  // none open: nothing to reload, nothing opened
  EXPECT_FALSE(basMain::IsFormLoaded("frmInvoices"));
  EXPECT_EQ(basMain::GetfrmInvoices(), nullptr);

  basMain::OpenfrmInvoices(7, "Ames, Ben");
  frmInvoices* window = basMain::GetfrmInvoices();
  ASSERT_NE(window, nullptr);
  window->SetBounds(window->Left(), window->Top(), 640, 420);
  basMain::RefreshfrmInvoices();
  EXPECT_EQ(basMain::FormLoadCount("frmInvoices"), 1);
  EXPECT_EQ(window->Title(), "Invoices for Ames, Ben");
  EXPECT_EQ(window->Width(), 640);
}
