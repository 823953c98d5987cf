#include "framework/Format.h"

#include <QLocale>
#include <QStringView>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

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

// The digits of a non-negative number as the shape asks for them.
QString Digits(double magnitude, const Shape& shape, const QLocale& locale) {
  const QString text = RoundedText(magnitude, shape.mDecimalDigits);
  QString integer = Before(text).toString();
  QStringView decimals = After(text);
  while (decimals.size() > shape.mDecimalZeros && decimals.endsWith(u'0')) decimals.chop(1);
  if (integer == QStringLiteral("0") && shape.mIntegerZeros == 0) integer.clear();
  while (integer.size() < shape.mIntegerZeros) integer.prepend(u'0');
  if (shape.mGrouping && integer.size() > 3) {
    const QString group = locale.groupSeparator();
    for (qsizetype at = integer.size() - 3; at > 0; at -= 3) integer.insert(at, group);
  }
  if (decimals.isEmpty()) return integer;
  return integer.append(locale.decimalPoint()).append(decimals);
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
  const QLocale locale;
  double magnitude = std::fabs(value);
  if (shape.mPercent) magnitude *= 100.0;
  const QString number = Digits(magnitude, shape, locale);
  // A number that rounds to zero carries no sign.
  const bool negative = value < 0 && showSign &&
                        std::any_of(number.cbegin(), number.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });

  QString result;
  result.reserve(section.size() + number.size());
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
