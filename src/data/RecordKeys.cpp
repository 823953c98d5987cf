#include "data/RecordKeys.h"

#include "core/DateExt.h"

#include <QRegularExpression>

namespace RecordKeys {

NullableDate KeyTextDate(const QString& key) {
  static const QRegularExpression identifier(QStringLiteral("^-?[0-9]+$"));
  if (identifier.match(key).hasMatch()) return NullableDate();
  NullableDate date = DateExt::ToDateTime(key);
  if (date.IsNil() && !key.contains(u' ')) date = DateExt::ToDate(key);
  return date;
}

}  // namespace RecordKeys
