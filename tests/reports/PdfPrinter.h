#pragma once

#include "core/PrintPrompt.h"
#include "framework/gui/QtPrinter.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <memory>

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
