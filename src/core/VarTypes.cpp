#include "core/VarTypes.h"

#include "core/Universals.h"
#include "core/Variant.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace VarTypes {
namespace {

// Writes value in fixed notation with at most maxDecimals decimals, no
// trailing zeros, no grouping, "-" only for a non-zero negative result.
template <typename T>
QString FixedCode(T value, int maxDecimals) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return QStringLiteral("0");
  const char* dot = std::find(buffer, result.ptr, '.');
  if (dot != result.ptr && (result.ptr - dot - 1) > maxDecimals) {
    // Longer than the pattern allows: round at the last decimal it writes.
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, maxDecimals);
    if (result.ec != std::errc()) return QStringLiteral("0");
    char* end = result.ptr;
    while (end > buffer && end[-1] == '0') --end;
    if (end > buffer && end[-1] == '.') --end;
    result.ptr = end;
  }
  const qsizetype length = result.ptr - buffer;
  // A negative value that rounds to zero is written as 0.
  if (buffer[0] == '-' && std::all_of(buffer + 1, result.ptr, [](char c) { return c == '0' || c == '.'; })) {
    return QStringLiteral("0");
  }
  return QString::fromLatin1(buffer, length);
}

QLocale UserLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

QString ApplyLastCharacterRule(QString text) {
  if (!text.isEmpty() && !IsAsciiDigit(text.back())) text.chop(1);
  return text;
}

QString ToStringCode(double value) { return ApplyLastCharacterRule(FixedCode(value, 20)); }

QString ToStringCode(float value) { return ApplyLastCharacterRule(FixedCode(value, 17)); }

QString ToStringCode(qint32 value) { return QString::number(value); }

QString ToStringCode(qint64 value) { return QString::number(value); }

QString ToStringLocale(double value) {
  if (value == 0.0) value = 0.0;  // no "-0"
  return ApplyLastCharacterRule(UserLocale().toString(value, 'f', QLocale::FloatingPointShortest));
}

QString ToStringLocale(float value) {
  if (value == 0.0f) value = 0.0f;
  // Shortest text of the single itself, not of its widened double.
  return ApplyLastCharacterRule(
      UserLocale().toString(ToDoubleCode(ToStringCode(value)), 'f', QLocale::FloatingPointShortest));
}

QString ToStringLocale(double value, qint64 places) { return ToStringLocale(Universals::RoundKX(value, places)); }

QString ToStringLocale(qint32 value) { return QString::number(value); }

QString ToStringLocale(qint64 value) { return QString::number(value); }

QString ToStringLocale_TwoPlaces(double value) {
  double rounded = Universals::Round(value, 2);
  if (rounded == 0.0) rounded = 0.0;
  return ApplyLastCharacterRule(UserLocale().toString(rounded, 'f', 2));
}

QString ToString(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

qint64 ToInteger(bool value) { return value ? 1 : 0; }

qint64 ToInteger(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775807.0) return std::numeric_limits<qint64>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<qint64>::min();
  return static_cast<qint64>(value);  // truncates toward zero
}

double ToDoubleCode(QStringView text) { return ToDoubleCode(text, nullptr); }

double ToDoubleCode(QStringView text, bool* inRange) {
  if (inRange != nullptr) *inRange = true;
  // Read the leading number: optional blanks, a sign, digits, a "." and
  // digits, an exponent. Everything after it is ignored.
  // Short numbers stay on the stack; very long ones spill to the heap.
  char shortBuffer[64];
  int shortLength = 0;
  std::string longBuffer;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
  auto put = [&](char c) {
    if (shortLength < int(sizeof shortBuffer)) {
      shortBuffer[shortLength++] = c;
      return;
    }
    if (longBuffer.empty()) longBuffer.assign(shortBuffer, shortLength);
    longBuffer.push_back(c);
  };
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) {
    negative = text[i] == u'-';
    ++i;
  }
  bool digits = false;
  while (i < n && IsAsciiDigit(text[i])) {
    put(char(text[i].unicode()));
    ++i;
    digits = true;
  }
  if (i < n && text[i] == u'.') {
    qsizetype j = i + 1;
    bool fraction = false;
    while (j < n && IsAsciiDigit(text[j])) {
      fraction = true;
      ++j;
    }
    if (fraction) {
      if (!digits) put('0');
      put('.');
      for (qsizetype k = i + 1; k < j; ++k) put(char(text[k].unicode()));
      digits = true;
    }
    i = j;
  }
  if (!digits) return 0.0;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    qsizetype j = i + 1;
    const bool signedExponent = j < n && (text[j] == u'-' || text[j] == u'+');
    if (signedExponent) ++j;
    if (j < n && IsAsciiDigit(text[j])) {
      put('e');
      if (signedExponent) put(char(text[j - 1].unicode()));
      while (j < n && IsAsciiDigit(text[j])) put(char(text[j++].unicode()));
    }
  }
  double value = 0.0;
  const auto result = longBuffer.empty()
                          ? std::from_chars(shortBuffer, shortBuffer + shortLength, value, std::chars_format::general)
                          : std::from_chars(longBuffer.data(), longBuffer.data() + longBuffer.size(), value,
                                            std::chars_format::general);
  if (result.ec != std::errc()) {
    if (inRange != nullptr) *inRange = false;
    return 0.0;
  }
  return negative ? -value : value;
}

double ToDoubleCode(const QString& text) { return ToDoubleCode(QStringView(text)); }

qint64 ToIntegerCode(const QString& text) { return ToInteger(ToDoubleCode(text)); }

double ToDoubleLocale(const QString& text) {
  bool ok = false;
  const QString trimmed = text.trimmed();
  const double value = QLocale().toDouble(trimmed, &ok);
  return ok && std::isfinite(value) ? value : 0.0;
}

qint64 ToIntegerLocale(const QString& text) { return ToInteger(ToDoubleLocale(text)); }

bool ToBoolean(const QString& text) {
  return !(text.isEmpty() || text == u"0" || text.compare(u"f", Qt::CaseInsensitive) == 0 ||
           text.compare(u"false", Qt::CaseInsensitive) == 0);
}

bool IsStringKX(const QVariant& value) {
  const VariantKind kind = Variant::Kind(value);
  return kind == VariantKind::String || kind == VariantKind::Text;
}

bool IsNumericStringKX(const QString& text) {
  // A whole or decimal number, optionally signed, with an optional exponent
  // and blanks around it.
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i].isSpace()) ++i;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) ++i;
  bool digits = false;
  while (i < n && IsAsciiDigit(text[i])) {
    ++i;
    digits = true;
  }
  if (i < n && text[i] == u'.') {
    ++i;
    while (i < n && IsAsciiDigit(text[i])) {
      ++i;
      digits = true;
    }
  }
  if (!digits) return false;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) ++i;
    bool exponent = false;
    while (i < n && IsAsciiDigit(text[i])) {
      ++i;
      exponent = true;
    }
    if (!exponent) return false;
  }
  while (i < n && text[i].isSpace()) ++i;
  return i == n;
}

bool IsNumericKX(const QVariant& value) {
  switch (Variant::Kind(value)) {
    case VariantKind::Int32:
    case VariantKind::Int64:
    case VariantKind::Single:
    case VariantKind::Double:
    case VariantKind::Currency: return true;
    case VariantKind::String: return IsNumericStringKX(value.toString());
    case VariantKind::Text: return IsNumericStringKX(value.value<TextValue>().mText);
    default: return false;
  }
}

bool IsIntegerAny(const QVariant& value) {
  const VariantKind kind = Variant::Kind(value);
  return kind == VariantKind::Int32 || kind == VariantKind::Int64;
}

}  // namespace VarTypes
