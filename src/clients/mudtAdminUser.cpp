#include "clients/mudtAdminUser.h"

#include "app/basMain.h"
#include "core/RuntimeException.h"
#include "data/clsDatabase.h"
#include "framework/PasswordHash.h"

QString mudtAdminUser::GetDisplayText(const QString&) const { return UserName; }

bool mudtAdminUser::IsEqualTo(const mudtAdminUser* other) const {
  return other != nullptr && other->UserName.compare(UserName, Qt::CaseInsensitive) == 0;
}

bool mudtAdminUser::StorePassword(const QString& newPassword, QString* failure) {
  if (UserName.isEmpty() || newPassword.isEmpty()) return false;
  if (PasswordMatches(newPassword, Password) && !NeedsNewHash(Password)) return true;
  try {
    clsDatabase* database = basMain::ALDB();
    if (!database->Connection()) return false;
    database->AdminPasswordUpdate(UserName, HashPassword(newPassword));
    return true;
  } catch (const RuntimeException& e) {
    if (failure != nullptr) *failure = e.Message;
    return false;
  }
}

QString mudtAdminUser::HashPassword(const QString& password) { return PasswordHash::Make(password.toCaseFolded()); }

bool mudtAdminUser::PasswordMatches(const QString& password, const QString& stored) {
  if (PasswordHash::IsHash(stored)) return PasswordHash::Verify(password.toCaseFolded(), stored);
  return password.toCaseFolded() == stored.toCaseFolded();
}

bool mudtAdminUser::NeedsNewHash(const QString& stored) {
  return !PasswordHash::IsHash(stored) || PasswordHash::Iterations(stored) < PasswordHash::kIterations;
}
