#include "practice/gui/frmInvoices.h"

frmInvoices::frmInvoices(qint64 userId, const QString& userName)
    : baseWindow(FrameDocument), mlngUserID(userId), mstrUserName(userName) {
  SetTitle(QStringLiteral("Invoices"));
  SetMinWidth(64);
  SetMinHeight(64);
  SetMaxWidth(32000);
  SetMaxHeight(32000);
  SetBounds(0, 0, 600, 400);
  SetResizeable(true);
  // The base window serves "menuCloseWindow"; the window serves no other command.
}

void frmInvoices::LoadGrid() {}
