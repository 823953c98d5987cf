#pragma once

#include "reports/PrintProgress.h"
#include "ui/baseWindow.h"

#include <memory>

class Label;
class xPushButton;

// The small dialog shown while a report prints or exports as PDF: which
// page of how many is being drawn, and Cancel. Cancel only sets a flag that
// the next SetCurrentPage answers; the caller closes the window.
class frmPrintProgressDialog : public baseWindow {
  Q_OBJECT
public:
  // Titled "Exporting PDF..." in PDF mode and "Printing..." otherwise;
  // shown at once.
  explicit frmPrintProgressDialog(bool pdfMode);
  ~frmPrintProgressDialog() override;

  // The progress window of the report engine, shown over the window in
  // front: the factory the GUI installs in PrintProgress.
  static std::unique_ptr<PrintProgress::iPrintProgress> Open(bool pdfMode);

  void SetTotalPages(qint64 total);
  // True once Cancel was pressed.
  bool SetCurrentPage(qint64 page);
  void UpdateDisplay();
  void cmdCancel_Action();
  void AddMenuHandlers();

  QString Name() const override { return QStringLiteral("frmPrintProgressDialog"); }

  qint64 intTotalPages = 0;
  qint64 intCurrentPage = 0;
  bool bolCancel = false;

  Label* lblPrintingProgress = nullptr;
  xPushButton* cmdCancel = nullptr;

protected:
  bool DoStorePosition() override { return false; }
  void OnOpen() override;
};
