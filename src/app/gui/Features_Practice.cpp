// The practice windows.
#include "app/gui/Features.h"

#include "practice/gui/frmInvoices.h"

namespace Features {

baseWindow* NewfrmInvoices(qint64 userId, const QString& userName) { return new frmInvoices(userId, userName); }

}  // namespace Features
