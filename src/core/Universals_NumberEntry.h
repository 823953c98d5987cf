#pragma once

#include <QString>

// Numbers as the user types them. Entry fields accept the user's decimal
// character; checks and reads of a typed number go through these so that
// what is checked is what is stored ("12,5" under a comma locale is 12.5).
namespace Universals {

// The typed text in the Code form: without the spaces of any kind around it
// (blanks, tabs, line breaks, no-break and figure spaces), and with the
// user's decimal character as the point. A text that already holds a point
// keeps it, so a number pasted in the Code form reads the same in every
// locale.
QString EntryToCode(const QString& text);
// Whether the typed text is a number in the plain decimal form (digits
// with at most one decimal character, optionally signed, spaces around
// allowed) whose value a double holds: "1e1", ".5e2" and "1e999" are not,
// nor is a number with a space inside ("1 000"), so what passes the check
// is what EntryToDouble reads. Every numeric field of a window checks what
// is typed with it.
bool IsNumericEntry(const QString& text);
// The leading number of the typed text; 0 when it does not begin with one.
double EntryToDouble(const QString& text);

}  // namespace Universals

namespace Universals {

// The sign rule of number entry: -2 below zero, -1 zero or below, 1 zero or
// above, 2 above zero; any other rule accepts every number.
bool SignRuleHolds(double value, qint64 sign);
// Whether truncating the number to a 64-bit integer keeps its value (12.0 is whole).
bool IsWholeNumber(double value);

}  // namespace Universals
