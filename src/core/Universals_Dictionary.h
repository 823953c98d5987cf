#pragma once

#include "framework/Dictionary.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

namespace Universals {

// The value at a position of the dictionary's values, 0 to Count - 1;
// raises OutOfBoundsException outside.
QVariant Item(const Dictionary& dictionary, qint64 position);
// A new plain dictionary with every key of source and the same values (an
// object value is the same object in both).
DictionaryRef Clone(const Dictionary& source);
// Sets target's value of every key of source to the Base64 text of the
// value's text form; target's other keys stay.
void CopyToWithBase64KX(const Dictionary& source, Dictionary& target);
// Sets the member key to value unless value is Nil or its text is empty.
void ValueNonEmptyKX(QJsonObject& json, const QString& key, const QVariant& value);

}  // namespace Universals
