#pragma once

#include <QString>

#include "app/basMain_Enums.h"

// One client's place in an appointment of the practice. Status tells the
// appointment save what to do with the UserAppointment row.
struct clsUserAppointment {
  qint32 UserAppointmentID = 0;
  qint32 AppointmentID = 0;
  qint32 UserID = 0;
  QString UserName;          // for display; not stored
  qint32 InvoiceItemID = 0;  // 0 when none
  bool Tentative = false;    // the save links no invoice item
  bool Cancel = false;
  bool NeedInvoiceItem = false;
  basMain::StatusEnum Status = basMain::StatusEnum{0};
};
