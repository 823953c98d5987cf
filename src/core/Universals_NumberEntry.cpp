#include "core/Universals_NumberEntry.h"

#include "core/Universals.h"

namespace Universals {

QString EntryToCode(const QString& text) {
  const QString decimal = UserDecimalChar();
  if (decimal == u"." || decimal.isEmpty() || text.contains(u'.')) return text;
  return QString(text).replace(decimal, QStringLiteral("."));
}

bool IsNumericEntry(const QString& text) { return VarTypes::IsNumericStringKX(EntryToCode(text)); }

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
