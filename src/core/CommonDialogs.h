#pragma once

#include <QString>

// Questions with fixed answers. Each shows one modal message dialog through
// the prompt seam and returns the answer: 1 for the affirmative or default
// action, 2 for the second action where there is one, 0 for cancel or any
// other outcome.
namespace CommonDialogs {

// "Yes" (1), "No" (2), "Cancel" (0).
qint64 YNCDialog(const QString& title, const QString& message, const QString& explanation, qint64 icon);
// "No" is the default button (0); "Yes" sits on the cancel role (1).
qint64 NYDialog(const QString& title, const QString& message, const QString& explanation, qint64 icon);
// "Yes" (1), "No" on the cancel role (0).
qint64 YNDialog(const QString& title, const QString& message, const QString& explanation, qint64 icon);
// "Save" (1), "Discard" (2), "Cancel" (0).
qint64 SDCDialog(const QString& title, const QString& message, const QString& explanation, qint64 icon);
// "OK" (1), "Cancel" (0).
qint64 OCDialog(const QString& title, const QString& message, const QString& explanation, qint64 icon);

}  // namespace CommonDialogs
