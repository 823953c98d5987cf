#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>

// A program login. Password holds the PW column as read: the salted hash of
// the password, or, in a database written before passwords were hashed, the
// plain text. It is never written to a log or shown.
struct mudtAdminUser {
  QString UserName;
  QString Password;
  QString FirstName;
  QString LastName;
  QString Comments;
  qint64 AccessLevel = 0;

  // The user name; the argument plays no part.
  QString GetDisplayText(const QString& unused = QString()) const;
  // True when the other is a login of the same user name, letter case ignored.
  bool IsEqualTo(const mudtAdminUser* other) const;

  // Makes the new password the login's stored password in the database.
  // True when stored, and when the password is already the stored one;
  // false for an empty user name or password, without a database, and when
  // the write fails (the database's message then goes to failure). Raises
  // nothing. Password in memory stays as it was: the owner reloads its list.
  bool StorePassword(const QString& newPassword, QString* failure = nullptr);

  // The stored form of a password: a new salted hash of its case-folded text.
  static QString HashPassword(const QString& password);
  // Whether the password matches the stored value, letter case ignored and
  // nothing trimmed: a hash by hashing, a plain value left from an earlier
  // database by comparing the texts.
  static bool PasswordMatches(const QString& password, const QString& stored);
  // Whether a stored value that matched should be rewritten: a plain value,
  // or a hash of fewer iterations than new hashes get.
  static bool NeedsNewHash(const QString& stored);
};

// A login carried in a variant, as the login list carries one per row.
Q_DECLARE_METATYPE(std::shared_ptr<mudtAdminUser>)
