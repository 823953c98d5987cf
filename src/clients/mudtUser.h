#pragma once

#include <QString>

#include "framework/NullableDate.h"

// One client summary of a client list.
struct mudtUser {
  QString Username;  // "LastName, FirstName", trimmed at both ends
  qint64 UserID = 0;
  NullableDate BirthDate;
  bool Master = false;  // a meal-plan template
  bool WebUpload = false;
};
