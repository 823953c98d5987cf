#pragma once

#include "ui/baseWindow.h"

#include <memory>

class Label;
class PopupMenu;
class Separator;
class TextField;
struct clsInvoiceItem;
class clsDatabase;
class clsInvoices;
class xPushButton;

// The dialog of one item of the invoice being composed: a service, its
// rate per session and the number of sessions. It adds a new item to the
// invoice's collection (InvoiceItemID 0) or changes one of its items in
// place; nothing is written to the database here. OK refuses an item
// without a service, without a rate above 0 or without a session.
class frmInvoiceItem : public baseWindow {
  Q_OBJECT
public:
  frmInvoiceItem(clsDatabase& db, clsInvoices* invoices, qint64 invoiceItemId);

  QString Name() const override { return QStringLiteral("frmInvoiceItem"); }

  // Shows the dialog modally; True when OK saved the item, whose id is then
  // in savedItemId (the new id for a new item).
  bool ShowModal(qint64* savedItemId = nullptr);
  void Save() override;
  // Lists every service by code and selects the one with that id (none for 0).
  void LoadServices(qint64 serviceId);

  void cboService_Change();
  void cmdOK_Action() { Save(); }
  void cmdCancel_Action() { Close(); }

  PopupMenu* cboService = nullptr;
  TextField* txtRatePerSession = nullptr;
  TextField* txtNumberOfSessions = nullptr;
  xPushButton* cmdOK = nullptr;
  xPushButton* cmdCancel = nullptr;

protected:
  void OnOpen() override;

private:
  void LoadItem();

  struct Outcome {
    bool Successful = false;
    qint64 InvoiceItemID = 0;
  };
  clsDatabase& mDb;
  clsInvoices* mobjInvoices;
  std::shared_ptr<clsInvoiceItem> mobjInvoiceItem;
  qint64 mlngInvoiceItemID;
  std::shared_ptr<Outcome> mOutcome = std::make_shared<Outcome>();
};
