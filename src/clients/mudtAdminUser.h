#pragma once

#include <QString>
#include <QtGlobal>

// A program login. Password holds the stored credential exactly as the login
// code produced it; it is never written to a log or shown.
struct mudtAdminUser {
  QString UserName;
  QString Password;
  QString FirstName;
  QString LastName;
  QString Comments;
  qint64 AccessLevel = 0;
};
