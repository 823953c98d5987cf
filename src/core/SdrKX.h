#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Substitutes every byte of a text through a ring of 256 entries: the entry
// at index b replaces the byte b (only its low 8 bits count). A caller that
// needs the text back keeps a second ring that maps each substitute back.
namespace SdrKX {

// The entries of a ring text: decimal numbers separated by single blanks,
// entry 0 first. Each field's leading number is truncated toward zero; a
// field without one (an empty field between two blanks included), or with
// one beyond the 64-bit range, gives 0.
QList<qint64> IntegerStringToRing(const QString& ringText);

// The bytes of text, each replaced through the ring; empty text for empty
// text and for a ring that does not have exactly 256 entries.
QByteArray Translate(const QByteArray& text, const QList<qint64>& ring);

}  // namespace SdrKX
