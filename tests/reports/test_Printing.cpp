#include "ReportTestItems.h"
#include "ScriptedProgress.h"
#include "framework/gui/QtPrinter.h"
#include "reports/clsReport.h"
#include "reports/clsReportPageBreak.h"
#include "reports/gui/frmPrintProgressDialog.h"
#include "support/PdfTools.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompter.h"
#include "ui/xPushButton.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// The system print dialog answered by the test: the chosen printer writes
// a PDF file, with a page range when one is given; or the user cancels.
class PdfPrinter : public QtPrinter {
public:
  PdfPrinter(QString path, int from = 0, int to = 0) : mPath(std::move(path)), mFrom(from), mTo(to) {}

  bool Cancel = false;
  int Asked = 0;
  bool Landscape = false;

protected:
  bool AskPrinter(QPrinter& printer) override {
    ++Asked;
    Landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    if (Cancel) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(mPath);
    if (mFrom > 0) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(mFrom, mTo);
    }
    return true;
  }

private:
  QString mPath;
  int mFrom;
  int mTo;
};

// Installs a printer for the scope of a test.
class PrinterScope {
public:
  explicit PrinterScope(std::shared_ptr<PrintPrompt::iPrinter> printer)
      : mPrevious(PrintPrompt::Install(std::move(printer))) {}
  ~PrinterScope() { PrintPrompt::Install(mPrevious); }

private:
  std::shared_ptr<PrintPrompt::iPrinter> mPrevious;
};

// Five pages, each with its own line of text.
std::unique_ptr<clsReport> FivePages() {
  auto report = std::make_unique<clsReport>();
  report->MarginTop = report->MarginLeft = 0.5;
  report->MakePage();
  for (int page = 1; page <= 5; ++page) {
    if (page > 1) report->AddItem(std::make_shared<clsReportPageBreak>());
    report->AddItem(std::make_shared<FixedItem>(20, QStringLiteral("Text of page %1").arg(page)));
  }
  return report;
}

// The real progress dialog, with a click on its Cancel queued while it shows
// one page, to be taken while events run before that page is drawn.
class CancelWhileShowing : public PrintProgress::iPrintProgress {
public:
  CancelWhileShowing(std::unique_ptr<PrintProgress::iPrintProgress> dialog, qint64 page)
      : mDialog(std::move(dialog)), mPage(page) {}
  void SetTotalPages(qint64 total) override { mDialog->SetTotalPages(total); }
  bool SetCurrentPage(qint64 page) override {
    const bool cancelled = mDialog->SetCurrentPage(page);
    if (page == mPage) {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = dynamic_cast<frmPrintProgressDialog*>(window)) {
          Titles << dialog->Title();
          QMetaObject::invokeMethod(dialog->cmdCancel, &QPushButton::click, Qt::QueuedConnection);
        }
      }
    }
    return cancelled;
  }
  void Close() override { mDialog->Close(); }

  static inline QStringList Titles;

private:
  std::unique_ptr<PrintProgress::iPrintProgress> mDialog;
  qint64 mPage;
};

TEST(Printing, OnlyTheChosenRangeIsPrintedWhileTheProgressCountsEveryPage) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("printed.pdf"));
  auto printer = std::make_shared<PdfPrinter>(path, 2, 3);
  PrinterScope scope(printer);
  ScriptedProgress progress;
  auto report = FivePages();
  report->Landscape = true;
  report->Print(true);

  EXPECT_EQ(printer->Asked, 1);
  EXPECT_TRUE(printer->Landscape);
  EXPECT_EQ(progress.Log(),
            (QStringList{"open print", "total 5", "page 1", "page 2", "page 3", "page 4", "page 5", "close"}));
  ASSERT_EQ(PdfTools::PageCount(path), 2);
  EXPECT_TRUE(PdfTools::Text(path, 1, 1).contains(QStringLiteral("Text of page 2")));
  EXPECT_TRUE(PdfTools::Text(path, 2, 2).contains(QStringLiteral("Text of page 3")));
  EXPECT_FALSE(PdfTools::Text(path).contains(QStringLiteral("Text of page 4")));
  const QSizeF page = PdfTools::PageSizes(path).value(0);
  EXPECT_GT(page.width(), page.height());
  EXPECT_EQ(report->Page, nullptr);
  EXPECT_TRUE(Prompter().mMessages.isEmpty());
}

TEST(Printing, ACancelInTheProgressDialogStopsAfterThePageItWasShowing) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("printed.pdf"));
  PrinterScope scope(std::make_shared<PdfPrinter>(path));
  CancelWhileShowing::Titles.clear();
  const auto previous = PrintProgress::Install([](bool pdfMode) -> std::unique_ptr<PrintProgress::iPrintProgress> {
    return std::make_unique<CancelWhileShowing>(frmPrintProgressDialog::Open(pdfMode), 3);
  });
  FivePages()->Print(true);
  PrintProgress::Install(previous);

  EXPECT_EQ(CancelWhileShowing::Titles, QStringList{"Printing..."});
  // Page 3 was drawn, nothing after it, and no empty sheet was fed.
  ASSERT_EQ(PdfTools::PageCount(path), 3);
  EXPECT_TRUE(PdfTools::Text(path, 3, 3).contains(QStringLiteral("Text of page 3")));
  // The dialog is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(dynamic_cast<frmPrintProgressDialog*>(window) != nullptr && window->isVisible());
  }
}

TEST(Printing, NothingIsPrintedWhenTheDialogIsCancelledOrNoPageIsDrawn) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("printed.pdf"));
  auto printer = std::make_shared<PdfPrinter>(path);
  PrinterScope scope(printer);
  ScriptedProgress progress(1);

  printer->Cancel = true;
  FivePages()->Print(true);
  EXPECT_TRUE(progress.Log().isEmpty());

  // A Cancel before the first page drops the job.
  printer->Cancel = false;
  FivePages()->Print(true);
  EXPECT_EQ(progress.Log(), (QStringList{"open print", "total 5", "page 1", "close"}));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(Prompter().mMessages.isEmpty());
}

TEST(Printing, FailuresAreShownAsNumberAndMessage) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("printed.pdf"));
  PrinterScope scope(std::make_shared<PdfPrinter>(path));
  ScriptedProgress progress;
  clsReport report;
  report.MakePage();
  report.AddItem(std::make_shared<FixedItem>(2000));
  report.Print(true);
  EXPECT_EQ(Prompter().mMessages, QStringList{"-1 The report could not be printed because the selected page size is "
                                              "too small to contain one of the records."});
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
