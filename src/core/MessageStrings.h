#pragma once

#include "core/Variant.h"

#include <QString>
#include <exception>
#include <initializer_list>

// The edition's texts and the message boxes through which the program
// speaks to the user.
namespace MessageStrings {

QString msgAppName();
QString msgAppTechSupportEmail();
QString msgAppPhoneSupport();

// Puts the edition's product name, support e-mail and telephone into a text
// written for the product's own brand.
QString PrepareUiString(const QString& text);

void MessageBoxAL(const QString& message);
void MessageBoxLinesAL(std::initializer_list<QVariant> parts);
template <typename... Parts>
void MessageBoxLinesAL(const Parts&... parts) {
  MessageBoxLinesAL({Variant::From(parts)...});
}
// The two lines of a failure: its error number (0 for one that carries
// none) and its message.
void MessageBoxFailureAL(const std::exception& failure);
// A write the database refused: first what was not saved (or deleted), then
// the database's own text, so the user knows what to enter again.
void MessageBoxNotSavedAL(const QString& notSaved, const std::exception& failure);

}  // namespace MessageStrings
