#pragma once

#include <QtGlobal>
#include <optional>

// The kinds of legacy column the conversion carries over, by the codes of
// the older edition's column listing.
namespace AdbFieldTypes {

enum Code : qint64 {
  SmallInteger = 2,
  Integer = 3,
  Text = 5,
  Single = 6,
  Double = 7,
  DateTime = 10,
  YesNo = 12,
  Memo = 15,
};

// The code of an ODBC data type (SQL_INTEGER, ...); none for a type the
// conversion cannot carry. Each type is mapped on its own, never passed on.
std::optional<qint64> FromOdbc(qint64 dataType);

}  // namespace AdbFieldTypes
