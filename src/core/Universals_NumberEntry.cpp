#include "core/Universals_NumberEntry.h"

#include "core/Universals.h"

#include <cmath>

namespace Universals {

QString EntryToCode(const QString& text) {
  // Spaces of every kind around the number go (a pasted no-break space, a
  // line break), so the read sees the same number the check saw; one inside
  // the number stays and fails the check.
  const QString trimmed = text.trimmed();
  const QString decimal = UserDecimalChar();
  if (decimal == u"." || decimal.isEmpty() || trimmed.contains(u'.')) return trimmed;
  return QString(trimmed).replace(decimal, QStringLiteral("."));
}

namespace {

// Digits with at most one decimal point, optionally signed: no exponent,
// grouping or blank inside ("1e1", ".5e2" and "1 000" are no typed number).
bool IsPlainDecimal(const QString& code) {
  const qsizetype start = code.startsWith(u'-') || code.startsWith(u'+') ? 1 : 0;
  bool digits = false;
  bool point = false;
  for (qsizetype i = start; i < code.size(); ++i) {
    const QChar c = code[i];
    if (c >= u'0' && c <= u'9') {
      digits = true;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

}  // namespace

bool IsNumericEntry(const QString& text) {
  const QString code = EntryToCode(text);
  if (!IsPlainDecimal(code) || !VarTypes::IsNumericStringKX(code)) return false;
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
