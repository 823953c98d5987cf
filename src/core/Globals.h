#pragma once

#include "framework/NullableDate.h"

#include <QString>
#include <QVariant>
#include <vector>

// Two helpers that several data classes and windows share.
namespace Globals {

// Puts the dates in time order, earliest first, and returns the same array.
std::vector<NullableDate>& SortDates(std::vector<NullableDate>& dates);

// The marker that stands for each value slot of a statement template.
inline constexpr char16_t kSqlFieldMarker = u'\x01';

// Fills the first slot of the template with the value as an SQL literal:
// Booleans 'true' / 'false', dates 'YYYY-MM-DD HH:MM:SS', floating-point and
// currency numbers with at least one decimal ("3.0"), integers as they are,
// texts in single quotes with quotes doubled, anything else NULL. A template
// without a slot comes back unchanged. The literal never contains the
// marker itself (a text's own marker characters are written as char(1)),
// so a value can never take the place of a later slot.
QString SqlSetField(const QString& sqlTemplate, const QVariant& value);
// The literal SqlSetField writes for the value.
QString SqlLiteral(const QVariant& value);

}  // namespace Globals
