#pragma once

#include <QString>

// The framework's locale-aware number formatting by pattern:
//   0   a digit, shown even when it is a leading or trailing zero
//   #   a digit, shown only when significant
//   .   the user's decimal separator      ,   the user's grouping separator
//   -   a minus sign when the number is negative, nothing otherwise
//   +   the number's sign, + or -         %   the number times 100, then "%"
//   \c  the character c as it is; any other character stands for itself
// Up to three sections separated by ";" format positive, negative and zero
// numbers; a negative number in its own section is formatted without sign.
// Without a "-" or "+" a negative number shows no sign. Numbers are rounded
// half away from zero to the pattern's decimals; the decimal separator is
// left out when no decimal digit remains.
QString Format(double value, const QString& pattern);
