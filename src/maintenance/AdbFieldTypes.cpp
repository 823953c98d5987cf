#include "maintenance/AdbFieldTypes.h"

#include <sql.h>
#include <sqlext.h>

namespace AdbFieldTypes {

std::optional<qint64> FromOdbc(qint64 dataType) {
  switch (dataType) {
    case SQL_BIT: return YesNo;
    case SQL_TINYINT:
    case SQL_SMALLINT: return SmallInteger;
    case SQL_INTEGER: return Integer;
    // The Access driver reports text and memo columns alike.
    case SQL_VARCHAR:
    case SQL_CHAR:
    case SQL_LONGVARCHAR: return Text;
    case SQL_FLOAT:
    case SQL_REAL: return Single;
    case SQL_DOUBLE: return Double;
    // Currency arrives as a decimal; it is carried as a double.
    case SQL_DECIMAL:
    case SQL_NUMERIC: return Double;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_DATE:
    case SQL_TIMESTAMP: return DateTime;
    default: return std::nullopt;
  }
}

}  // namespace AdbFieldTypes
