#pragma once

#include "framework/NullableDate.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Small helpers on arrays. Functions that return an array return a new one.
namespace ArrayExt {

// Sorts both arrays by key, ascending; equal keys end in the reverse of
// their input order. Fewer than two keys leave both alone; values beyond the
// keys are dropped. Raises OutOfBoundsException, changing nothing, when
// values is shorter than keys.
void BinarySortByKey(QVariantList& keys, QVariantList& values);
// Lower-bound search: index is the first element not less than key.
// The text form ignores letter case.
bool BinarySearch(const QStringList& sorted, const QString& key, qint64& index);
bool BinarySearch(const QVariantList& sorted, const QVariant& key, qint64& index);
// Removes every empty text in place; texts of blanks stay.
void RemoveEmptyStrings(QStringList& list);
template <typename... Texts>
QStringList PackStrings(const Texts&... values) {
  return QStringList{QString(values)...};
}

// Appends the Code form of each integer to target.
void ArrayIntegerToString(const QList<qint64>& source, QStringList& target);
QList<qint64> ArrayDoubleToInteger(const QList<double>& source);  // truncated toward zero
QList<qint64> ArraySingleToInteger(const QList<float>& source);   // truncated toward zero
QList<float> ArrayIntegerToSingle(const QList<qint64>& source);   // nearest, ties to even
QList<float> ArrayDoubleToSingle(const QList<double>& source);    // nearest, ties to even

double Max(const QList<double>& values);  // 0 for an empty array
double Min(const QList<double>& values);  // 0 for an empty array
// The latest (earliest) date; Nil for an empty array; among equal dates the
// first. A Nil first date followed by others raises NilObjectException.
NullableDate Max(const QList<NullableDate>& values);
NullableDate Min(const QList<NullableDate>& values);
// a unless b is later (earlier); a Nil a raises NilObjectException, a Nil b gives a.
NullableDate Max(const NullableDate& a, const NullableDate& b);
NullableDate Min(const NullableDate& a, const NullableDate& b);

// Appends source(0..index) to head and the rest to tail; neither is cleared.
void SplitArrayKX(const QStringList& source, qint64 index, QStringList& head, QStringList& tail);

}  // namespace ArrayExt
