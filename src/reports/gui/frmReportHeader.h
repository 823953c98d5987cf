#pragma once

#include "ui/baseWindow.h"

#include <memory>

class CheckBox;
class Label;
class TextArea;
class TextField;
class cIsCanvas;
class clsReports;
class xPushButton;

// The letterhead and footer window: the practice's name, address, phone,
// fax and e-mail that head the reports, and the three footer lines of the
// meal planner and meal details reports. It edits the letterhead of the
// program's report builder and saves through it, so the next report built
// prints the new texts. Modal; nothing is stored before Save.
class frmReportHeader : public baseWindow {
  Q_OBJECT
public:
  explicit frmReportHeader(std::shared_ptr<clsReports> builder);
  ~frmReportHeader() override;

  QString Name() const override { return QStringLiteral("frmReportHeader"); }

  // Stores the eleven texts in the letterhead; a failure is shown (number
  // and message) and answers false, with the texts left as typed.
  bool SaveData();
  // Counts a text change as an edit unless the window is being filled.
  void FormChanged();
  // True when nothing was changed; otherwise the result of a save.
  bool IsFormChangable();
  bool FormIsChanged() const { return mbolFormChanged; }

  void cmdOK_Action();
  void cmdCancel_Action();
  void ckbDefaultFooter_Action();

  static const char* const kDefaultFooter1;
  static const char* const kDefaultFooter2;
  static const char* const kDefaultFooter3;

  Label* lblTitle = nullptr;
  Label* lblTitle1 = nullptr;
  cIsCanvas* frmReportHeaderIcon[2] = {nullptr, nullptr};
  TextField* txtNameOrganization = nullptr;
  TextField* txtAddress = nullptr;
  TextField* txtCity = nullptr;
  TextField* txtState = nullptr;
  TextField* txtZip = nullptr;
  TextField* txtPhone = nullptr;
  TextField* txtFax = nullptr;
  TextField* txtEmail = nullptr;
  TextArea* txtFooter1 = nullptr;
  TextArea* txtFooter2 = nullptr;
  TextArea* txtFooter3 = nullptr;
  CheckBox* ckbDefaultFooter = nullptr;
  xPushButton* cmdOK = nullptr;
  xPushButton* cmdCancel = nullptr;

protected:
  bool DoStorePosition() override { return false; }
  void OnOpen() override;

private:
  void CreateControls();
  QStringList Texts() const;

  std::shared_ptr<clsReports> mBuilder;
  bool mbolFormLoading = false;
  bool mbolFormChanged = false;
};
