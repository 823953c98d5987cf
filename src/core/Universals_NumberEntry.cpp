#include "core/Universals_NumberEntry.h"

#include "core/Universals.h"

#include <cmath>

namespace Universals {

QString EntryToCode(const QString& text) {
  const QString decimal = UserDecimalChar();
  if (decimal == u"." || decimal.isEmpty() || text.contains(u'.')) return text;
  return QString(text).replace(decimal, QStringLiteral("."));
}

bool IsNumericEntry(const QString& text) {
  const QString code = EntryToCode(text);
  if (!VarTypes::IsNumericStringKX(code)) return false;
  // "1e999" has the form of a number but no value a double can hold; it
  // would read back as 0.
  bool inRange = true;
  const double value = VarTypes::ToDoubleCode(code, &inRange);
  return inRange && std::isfinite(value);
}

double EntryToDouble(const QString& text) { return VarTypes::ToDoubleCode(EntryToCode(text)); }

}  // namespace Universals

namespace Universals {

bool SignRuleHolds(double value, qint64 sign) {
  switch (sign) {
    case -2: return value < 0;
    case -1: return value <= 0;
    case 1: return value >= 0;
    case 2: return value > 0;
    default: return true;
  }
}

bool IsWholeNumber(double value) { return double(VarTypes::ToInteger(value)) == value; }

}  // namespace Universals
