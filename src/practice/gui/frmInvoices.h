#pragma once

#include "ui/baseWindow.h"

// The list of a client's invoices, opened from the client-services window.
// For now an empty titled window that knows its client, so that it can be
// raised on a second request and asked to reload after a new invoice.
class frmInvoices : public baseWindow {
  Q_OBJECT
public:
  frmInvoices(qint64 userId, const QString& userName);

  QString Name() const override { return QStringLiteral("frmInvoices"); }

  // Reloads the list; the window has none yet.
  void LoadGrid();

  qint64 mlngUserID = 0;
  QString mstrUserName;
};
