#pragma once

#include "framework/NullableDate.h"

#include <QString>

// The key texts of the per-client collections of body records: the Code
// form of a record's identifier, or a date text that picks a record by its
// exact date. This reads a key as a date: Nil for an identifier text
// (digits with an optional leading minus) and for text the date parser
// does not accept.
NullableDate KeyTextDate(const QString& key);
