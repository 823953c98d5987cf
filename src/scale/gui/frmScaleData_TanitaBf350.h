#pragma once

#include "scale/TanitaBf350Protocol.h"
#include "scale/gui/clsScaleDataCapture.h"

class Label;
class QProgressBar;
class RadioButton;
class Separator;
class SerialPortPopupKX;
class xPushButton;

// The capture window of the Tanita BF-350: the serial port and the mode
// (Standard or Athlete), Send, the status of the transfer, Cancel or Close,
// and Print Report, which previews the scale result sheet once it has
// something to print: a reading, or a stored client to fall back on. The
// port and the mode chosen last are kept in the preferences.
class frmScaleData_TanitaBf350 : public clsScaleDataCapture {
  Q_OBJECT
public:
  // The conversation's timing is the scale's own unless a test gives another.
  explicit frmScaleData_TanitaBf350(TanitaBf350Protocol::Timing timing = {});
  ~frmScaleData_TanitaBf350() override;

  QString Name() const override { return QStringLiteral("frmScaleData_TanitaBf350"); }

  void SetScaleData(std::shared_ptr<clsScaleData> data) override;
  void SetCaller(iScaleCaller* caller) override;
  bool HasSuccessfulRun() const override { return mProtocol.HasSuccessfulRun(); }
  qint64 TaskStatus() const { return mProtocol.TaskStatus(); }

  void SendData();
  void LoadOptions();
  void StoreOptions();
  // 1 Standard, 2 Athlete; any other value selects neither.
  void SetMode(qint64 mode);
  qint64 GetMode() const;
  // 2 for Athlete, otherwise 0.
  qint64 GetBodyType() const;
  void EnableControls();

  // Closing by the menu during a transfer cancels it first.
  bool menuCloseWindow_Action() override;

  // ---- controls ----
  Label* Label1() const { return mLabel1; }
  SerialPortPopupKX* cnSelectPort() const { return mcnSelectPort; }
  RadioButton* cnStandard() const { return mcnStandard; }
  RadioButton* cnAthlete() const { return mcnAthlete; }
  xPushButton* cnSend() const { return mcnSend; }
  Label* cnMessage() const { return mcnMessage; }
  QProgressBar* cnProgress() const { return mcnProgress; }
  xPushButton* cnPrintReport() const { return mcnPrintReport; }
  xPushButton* cnClose() const { return mcnClose; }

protected:
  void OnOpen() override;
  void OnClose() override;

private:
  void cnClose_Action();
  void cnPrintReport_Action();
  void ShowMessage(const QString& message, bool failed);
  // Sizes the message to its text and moves what lies below it.
  void FitMessage();

  TanitaBf350Protocol mProtocol;
  Label* mLabel1 = nullptr;
  SerialPortPopupKX* mcnSelectPort = nullptr;
  RadioButton* mcnStandard = nullptr;
  RadioButton* mcnAthlete = nullptr;
  xPushButton* mcnSend = nullptr;
  Label* mcnMessage = nullptr;
  Separator* mSeparator2 = nullptr;
  QProgressBar* mcnProgress = nullptr;
  xPushButton* mcnPrintReport = nullptr;
  xPushButton* mcnClose = nullptr;
};
