#pragma once

#include <QString>

namespace Universals {

// A random version-4 GUID in upper-case hexadecimal, its five groups
// (8-4-4-4-12 digits) joined by separator. Raises a RuntimeException when it
// cannot be made, so no caller stores a stand-in identifier.
QString NewGuid(const QString& separator);

}  // namespace Universals
