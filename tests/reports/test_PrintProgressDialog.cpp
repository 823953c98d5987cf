#include "framework/Unhandled.h"
#include "framework/gui/Label.h"
#include "reports/gui/clsCheckBox_UserReport.h"
#include "reports/gui/frmPrintProgressDialog.h"
#include "support/QtPrinters.h"
#include "ui/xPushButton.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <QTest>

namespace {

// Every test closes the dialogs it opened.
class PrintProgressDialog : public ::testing::Test {
protected:
  void TearDown() override {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* dialog = dynamic_cast<frmPrintProgressDialog*>(window)) delete dialog;
    }
  }
};

TEST_F(PrintProgressDialog, ShowsWhichPageOfHowManyUnderItsTitle) {
  auto* pdf = new frmPrintProgressDialog(true);
  auto* print = new frmPrintProgressDialog(false);
  EXPECT_EQ(pdf->Title(), QStringLiteral("Exporting PDF..."));
  EXPECT_EQ(print->Title(), QStringLiteral("Printing..."));
  EXPECT_TRUE(pdf->isVisible());
  EXPECT_EQ(pdf->Name(), QStringLiteral("frmPrintProgressDialog"));
  EXPECT_EQ(pdf->lblPrintingProgress->Text(), QStringLiteral("Printing page ^0 of ^1."));
  EXPECT_EQ(pdf->cursor().shape(), Qt::WaitCursor);

  pdf->SetTotalPages(5);
  EXPECT_EQ(pdf->lblPrintingProgress->Text(), QStringLiteral("Printing page 0 of 5."));
  EXPECT_FALSE(pdf->SetCurrentPage(1));
  EXPECT_EQ(pdf->lblPrintingProgress->Text(), QStringLiteral("Printing page 1 of 5."));
  pdf->SetTotalPages(12345);
  EXPECT_EQ(pdf->lblPrintingProgress->Text(), QStringLiteral("Printing page 1 of 12345."));

  // The layout.
  EXPECT_EQ(pdf->Width(), 300);
  EXPECT_EQ(pdf->Height(), 94);
  EXPECT_EQ(pdf->lblPrintingProgress->geometry(), QRect(16, 16, 268, 20));
  EXPECT_EQ(pdf->cmdCancel->geometry(), QRect(110, 54, 80, 24));
  EXPECT_EQ(pdf->cmdCancel->Caption(), QStringLiteral("Cancel"));
  EXPECT_TRUE(pdf->lblPrintingProgress->font().bold());
}

TEST_F(PrintProgressDialog, CancelIsAnsweredByEveryLaterPageAndLeavesTheWindowOpen) {
  QPointer<frmPrintProgressDialog> dialog = new frmPrintProgressDialog(false);
  dialog->SetTotalPages(4);
  EXPECT_FALSE(dialog->SetCurrentPage(1));
  EXPECT_FALSE(dialog->SetCurrentPage(2));
  QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
  EXPECT_TRUE(dialog->SetCurrentPage(3));
  EXPECT_TRUE(dialog->SetCurrentPage(4));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->lblPrintingProgress->Text(), QStringLiteral("Printing page 4 of 4."));
}

TEST_F(PrintProgressDialog, TheEngineSeesTheDialogThroughTheProgressSeam) {
  std::unique_ptr<PrintProgress::iPrintProgress> progress = frmPrintProgressDialog::Open(true);
  frmPrintProgressDialog* shown = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = dynamic_cast<frmPrintProgressDialog*>(window); dialog && dialog->isVisible()) shown = dialog;
  }
  ASSERT_NE(shown, nullptr);
  QPointer<frmPrintProgressDialog> watched = shown;
  progress->SetTotalPages(3);
  EXPECT_FALSE(progress->SetCurrentPage(1));
  EXPECT_EQ(shown->lblPrintingProgress->Text(), QStringLiteral("Printing page 1 of 3."));
  progress->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull() || !watched->isVisible());
  // A closed window counts as cancelled.
  EXPECT_TRUE(progress->SetCurrentPage(2));
}

TEST(UserReportCheckBox, TellsItsWindowFirstThenRaisesItsOwnAction) {
  QWidget window;
  auto* box = new clsCheckBox_UserReport(&window);
  QStringList log;
  QObject::connect(box, &clsCheckBox_UserReport::Action, [&] { log << QStringLiteral("action"); });
  box->resize(100, 20);
  window.show();

  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(log, QStringList{"action"});  // no selection window around it
  EXPECT_TRUE(box->Value());

  box->SelectionChanged = [&] { log << QStringLiteral("selection changed"); };
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(log, (QStringList{"action", "selection changed", "action"}));

  // A failing window passes its failure on, and the box's own Action waits.
  std::exception_ptr reported;
  const Unhandled::Handler previous = Unhandled::SetHandler([&](std::exception_ptr e) { reported = e; });
  box->SelectionChanged = [] { throw std::runtime_error("window failed"); };
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 10));
  Unhandled::SetHandler(previous);
  EXPECT_TRUE(reported);
  EXPECT_EQ(log.size(), 3);
}

}  // namespace
