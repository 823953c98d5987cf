// The practice windows.
#include "app/gui/Features.h"

#include "practice/gui/frmInvoices.h"
#include "practice/gui/frmTransactions.h"
#include "practice/gui/frmUserServices.h"

namespace Features {

baseWindow* NewfrmInvoices(qint64 userId, const QString& userName) { return new frmInvoices(userId, userName); }
baseWindow* NewfrmTransactions(qint64 userId, const QString& userName) { return new frmTransactions(userId, userName); }
baseWindow* NewfrmUserServices() { return new frmUserServices; }

}  // namespace Features
