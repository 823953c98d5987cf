#include "framework/Format.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace {

// Splits a pattern at the ";" that are not escaped.
QStringList Sections(const QString& pattern) {
  QStringList sections(QString{});
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'\\' && i + 1 < pattern.size()) {
      sections.last() += c;
      sections.last() += pattern[++i];
    } else if (c == u';') {
      sections.append(QString());
    } else {
      sections.last() += c;
    }
  }
  return sections;
}

struct Shape {
  int mIntegerZeros = 0;   // "0" before the decimal point
  int mDecimalZeros = 0;   // "0" after it
  int mDecimalDigits = 0;  // "0" and "#" after it
  bool mGrouping = false;
  bool mPercent = false;
  bool mHasDigits = false;
};

Shape Measure(const QString& section) {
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
  QString text = QString::number(magnitude, 'f', QLocale::FloatingPointShortest);
  QString integer = text.section(u'.', 0, 0);
  QString fraction = text.section(u'.', 1, 1);
  if (fraction.size() <= decimals) return integer + u'.' + fraction.leftJustified(decimals, u'0');
  const bool up = fraction[decimals] >= u'5';
  QString digits = integer + fraction.left(decimals);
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

// The digits of a non-negative number as the shape asks for them.
QString Digits(double magnitude, const Shape& shape, const QLocale& locale) {
  const QString text = RoundedText(magnitude, shape.mDecimalDigits);
  QString integer = text.section(u'.', 0, 0);
  QString decimals = text.section(u'.', 1, 1);
  while (decimals.size() > shape.mDecimalZeros && decimals.endsWith(u'0')) decimals.chop(1);
  if (integer == QStringLiteral("0") && shape.mIntegerZeros == 0) integer.clear();
  while (integer.size() < shape.mIntegerZeros) integer.prepend(u'0');
  if (shape.mGrouping && integer.size() > 3) {
    const QString group = locale.groupSeparator();
    for (qsizetype at = integer.size() - 3; at > 0; at -= 3) integer.insert(at, group);
  }
  if (decimals.isEmpty()) return integer;
  return integer + locale.decimalPoint() + decimals;
}

}  // namespace

QString Format(double value, const QString& pattern) {
  const QStringList sections = Sections(pattern);
  QString section = sections[0];
  bool showSign = true;
  if (value < 0 && sections.size() > 1) {
    section = sections[1];
    showSign = false;
  } else if (value == 0 && sections.size() > 2) {
    section = sections[2];
  }
  const Shape shape = Measure(section);
  const QLocale locale;
  double magnitude = std::fabs(value);
  if (shape.mPercent) magnitude *= 100.0;
  const QString number = Digits(magnitude, shape, locale);
  // A number that rounds to zero carries no sign.
  const bool negative = value < 0 && showSign && number.contains(QRegularExpression(QStringLiteral("[1-9]")));

  QString result;
  bool numberPlaced = false;
  for (qsizetype i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == u'\\') {
      if (i + 1 < section.size()) result += section[++i];
    } else if (c == u'0' || c == u'#' || c == u'.' || c == u',') {
      if (!numberPlaced && shape.mHasDigits) {
        result += number;
        numberPlaced = true;
      }
    } else if (c == u'-') {
      if (negative) result += locale.negativeSign();
    } else if (c == u'+') {
      result += negative ? locale.negativeSign() : locale.positiveSign();
    } else if (c == u'%') {
      result += locale.percent();
    } else {
      result += c;
    }
  }
  return result;
}
