#pragma once

#include <QString>

class QWidget;

namespace vbFunctions {

// Checks a numeric text field or text area as the number fields do, with
// arguments in place of properties: numberKind 1 wants a whole number (any
// other kind accepts fractions too); blankAllowed 1 lets an empty text pass;
// sign as the number fields' sign rule. On failure shows the message when it
// is not empty, puts the focus in the field with its text selected and
// returns False.
bool IsValidEntry(QWidget* field, qint64 numberKind, qint64 blankAllowed, qint64 sign, const QString& message);

}  // namespace vbFunctions
