#include "framework/Format.h"

#include <QLocale>
#include <QStringView>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// Splits a pattern at the ";" that are not escaped; each section keeps its
// escapes.
QVarLengthArray<QStringView, 3> Sections(QStringView pattern) {
  QVarLengthArray<QStringView, 3> sections;
  qsizetype start = 0;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'\\' && i + 1 < pattern.size()) {
      ++i;
    } else if (c == u';') {
      sections.append(pattern.sliced(start, i - start));
      start = i + 1;
    }
  }
  sections.append(pattern.sliced(start));
  return sections;
}

// The text before the first "." and the text after it (empty without one).
QStringView Before(QStringView text) {
  const qsizetype point = text.indexOf(u'.');
  return point < 0 ? text : text.first(point);
}
QStringView After(QStringView text) {
  const qsizetype point = text.indexOf(u'.');
  return point < 0 ? QStringView() : text.sliced(point + 1);
}

struct Shape {
  int mIntegerZeros = 0;   // "0" before the decimal point
  int mDecimalZeros = 0;   // "0" after it
  int mDecimalDigits = 0;  // "0" and "#" after it
  bool mGrouping = false;
  bool mPercent = false;
  bool mHasDigits = false;
};

Shape Measure(QStringView section) {
  Shape shape;
  bool afterPoint = false;
  for (qsizetype i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == u'\\') {
      ++i;
    } else if (c == u'0' || c == u'#') {
      shape.mHasDigits = true;
      if (afterPoint) {
        ++shape.mDecimalDigits;
        if (c == u'0') shape.mDecimalZeros = shape.mDecimalDigits;
      } else if (c == u'0') {
        ++shape.mIntegerZeros;
      }
    } else if (c == u'.') {
      afterPoint = true;
    } else if (c == u',' && !afterPoint) {
      shape.mGrouping = true;
    } else if (c == u'%') {
      shape.mPercent = true;
    }
  }
  return shape;
}

// Rounds the shortest decimal text of a non-negative number half away from
// zero to a number of decimals, so 2.675 gives 2.68 as it reads.
QString RoundedText(double magnitude, int decimals) {
  const QString text = QString::number(magnitude, 'f', QLocale::FloatingPointShortest);
  QStringView integerPart = Before(text);
  const QStringView fraction = After(text);
  if (fraction.size() <= decimals) {
    QString result;
    result.reserve(integerPart.size() + 1 + decimals);
    result.append(integerPart).append(u'.').append(fraction);
    result.resize(integerPart.size() + 1 + decimals, u'0');
    return result;
  }
  const bool up = fraction[decimals] >= u'5';
  QString integer = integerPart.toString();
  QString digits = integer;
  digits.append(fraction.first(decimals));
  if (up) {
    qsizetype i = digits.size() - 1;
    while (i >= 0 && digits[i] == u'9') digits[i--] = u'0';
    if (i < 0) {
      digits.prepend(u'1');
      integer.prepend(u'0');
    } else {
      digits[i] = QChar(digits[i].unicode() + 1);
    }
  }
  return digits.left(integer.size()) + u'.' + digits.mid(integer.size());
}

// The same rounding for the numbers a report prints, done in one buffer of
// ASCII digits: false when the number's shortest text does not fit there.
// Reports format thousands of numbers, and the text path above allocates
// several strings for each.
bool RoundedDigits(double magnitude, int decimals, std::string_view& integer, std::string_view& fraction,
                   std::array<char, 64>& buffer) {
  if (!(magnitude >= 0 && magnitude < 1e15) || decimals > 20) return false;
  char shortest[48];
  const std::to_chars_result written =
      std::to_chars(shortest, shortest + sizeof shortest, magnitude, std::chars_format::fixed);
  if (written.ec != std::errc()) return false;
  const std::string_view text(shortest, std::size_t(written.ptr - shortest));
  const std::size_t point = text.find('.');
  const std::string_view integerPart = text.substr(0, point);
  const std::string_view fractionPart = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // One spare place in front for a carry out of the integer digits.
  char* digits = buffer.data() + 1;
  std::size_t length = integerPart.size();
  std::copy(integerPart.begin(), integerPart.end(), digits);
  const std::size_t kept = std::min(fractionPart.size(), std::size_t(decimals));
  std::copy_n(fractionPart.begin(), kept, digits + length);
  std::fill_n(digits + length + kept, std::size_t(decimals) - kept, '0');
  std::size_t integerLength = length;
  length += std::size_t(decimals);
  if (fractionPart.size() > std::size_t(decimals) && fractionPart[std::size_t(decimals)] >= '5') {
    std::ptrdiff_t i = std::ptrdiff_t(length) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      --digits;
      *digits = '1';
      ++length;
      ++integerLength;
    } else {
      ++digits[i];
    }
  }
  integer = std::string_view(digits, integerLength);
  fraction = std::string_view(digits + integerLength, length - integerLength);
  return true;
}

// The default locale's signs, asked for again only once the default
// locale is another: a system locale answers each question through a
// lock, and reports format thousands of numbers.
struct Signs {
  QLocale Locale;
  QString DecimalPoint;
  QString Group;
  QString Negative;
  QString Positive;
  QString Percent;
};

const Signs& LocaleSigns() {
  thread_local std::optional<Signs> signs;
  const QLocale current;
  if (!signs || signs->Locale != current) {
    signs.emplace(Signs{current, current.decimalPoint(), current.groupSeparator(), current.negativeSign(),
                        current.positiveSign(), current.percent()});
  }
  return *signs;
}

// Text is put together on the stack and becomes a string once.
using TextBuffer = QVarLengthArray<QChar, 96>;

void Append(TextBuffer& text, QStringView piece) { text.append(piece.data(), piece.size()); }

// Appends the digits of a non-negative number as the shape asks for them.
void AppendDigits(TextBuffer& result, double magnitude, const Shape& shape, const Signs& locale) {
  std::array<char, 64> buffer;
  std::string_view integer;
  std::string_view decimals;
  QByteArray fallback;
  if (!RoundedDigits(magnitude, shape.mDecimalDigits, integer, decimals, buffer)) {
    fallback = RoundedText(magnitude, shape.mDecimalDigits).toLatin1();
    const std::string_view text(fallback.constData(), std::size_t(fallback.size()));
    const std::size_t point = text.find('.');
    integer = text.substr(0, point);
    decimals = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  }
  while (decimals.size() > std::size_t(shape.mDecimalZeros) && decimals.back() == '0') decimals.remove_suffix(1);
  if (integer == "0" && shape.mIntegerZeros == 0) integer = {};
  const qsizetype padding = std::max<qsizetype>(0, shape.mIntegerZeros - qsizetype(integer.size()));
  const qsizetype integerLength = padding + qsizetype(integer.size());
  const bool grouped = shape.mGrouping && integerLength > 3 && !locale.Group.isEmpty();
  for (qsizetype i = 0; i < integerLength; ++i) {
    if (i > 0 && grouped && (integerLength - i) % 3 == 0) Append(result, locale.Group);
    result.append(i < padding ? QChar(u'0') : QChar(uchar(integer[std::size_t(i - padding)])));
  }
  if (decimals.empty()) return;
  Append(result, locale.DecimalPoint);
  for (const char c : decimals) result.append(QChar(uchar(c)));
}

}  // namespace

QString Format(double value, const QString& pattern) {
  const QVarLengthArray<QStringView, 3> sections = Sections(pattern);
  QStringView section = sections[0];
  bool showSign = true;
  if (value < 0 && sections.size() > 1) {
    section = sections[1];
    showSign = false;
  } else if (value == 0 && sections.size() > 2) {
    section = sections[2];
  }
  const Shape shape = Measure(section);
  const Signs& locale = LocaleSigns();
  double magnitude = std::fabs(value);
  if (shape.mPercent) magnitude *= 100.0;
  TextBuffer number;
  AppendDigits(number, magnitude, shape, locale);
  // A number that rounds to zero carries no sign.
  const bool negative = value < 0 && showSign &&
                        std::any_of(number.cbegin(), number.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });

  TextBuffer result;
  bool numberPlaced = false;
  for (qsizetype i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == u'\\') {
      if (i + 1 < section.size()) result.append(section[++i]);
    } else if (c == u'0' || c == u'#' || c == u'.' || c == u',') {
      if (!numberPlaced && shape.mHasDigits) {
        result.append(number.constData(), number.size());
        numberPlaced = true;
      }
    } else if (c == u'-') {
      if (negative) Append(result, locale.Negative);
    } else if (c == u'+') {
      Append(result, negative ? locale.Negative : locale.Positive);
    } else if (c == u'%') {
      Append(result, locale.Percent);
    } else {
      result.append(c);
    }
  }
  return QString(result.constData(), result.size());
}
