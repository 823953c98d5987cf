#pragma once

#include <QString>

namespace EmailAddress {

// Whether the text has the common form of an address: one "@", no spaces;
// a local part of letters, digits and ". _ - + '" that neither begins nor
// ends with "." nor holds ".."; a domain of at least two labels of letters,
// digits and hyphens (none beginning or ending with a hyphen), the last at
// least two characters long. The text is judged as typed, without trimming.
bool IsValid(const QString& text);

}  // namespace EmailAddress
