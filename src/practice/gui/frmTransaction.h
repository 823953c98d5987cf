#pragma once

#include "ui/baseWindow.h"

class DateControl;
class clsDatabase;
class PopupMenu;
class TextField;
class xPushButton;

// Records one payment of a client: its date, receipt type, amount and memo.
// "Next" checks the entries, lets the user allocate the payment to the
// client's invoice items and, once confirmed, stores the payment with its
// allocations in one transaction; an open transactions window then reloads.
// A failure is shown and keeps the dialog and its entries.
class frmTransaction : public baseWindow {
  Q_OBJECT
public:
  frmTransaction(clsDatabase& db, qint64 userId, const QString& userName);

  QString Name() const override { return QStringLiteral("frmTransaction"); }

  void cmdOK_Action();

  DateControl* dtpTransactionDate = nullptr;
  PopupMenu* cboReceiptType = nullptr;
  TextField* txtAmount = nullptr;
  TextField* txtMemo = nullptr;
  xPushButton* cmdOK = nullptr;
  xPushButton* cmdCancel = nullptr;

protected:
  void OnOpen() override;

private:
  clsDatabase& mDb;
  qint64 mlngUserID;
  QString mstrUserName;
};
