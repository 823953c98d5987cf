#include "core/Universals_Dictionary.h"

#include "core/StringExt.h"

#include <QJsonValue>

namespace Universals {

QVariant Item(const Dictionary& dictionary, qint64 position) {
  const QVariantList values = dictionary.Values();
  if (position < 0 || position >= values.size()) throw OutOfBoundsException();
  return values[qsizetype(position)];
}

DictionaryRef Clone(const Dictionary& source) {
  auto copy = std::make_shared<Dictionary>();
  for (qint64 i = 0; i < source.Count(); ++i) {
    const QVariant key = source.Key(i);
    copy->SetValue(key, source.Value(key));
  }
  return copy;
}

void CopyToWithBase64KX(const Dictionary& source, Dictionary& target) {
  for (const QVariant& key : source.Keys()) {
    target.SetValue(key, StringExt::EncodeBase64KX(Variant::AsString(source.Value(key)), 76));
  }
}

void ValueNonEmptyKX(QJsonObject& json, const QString& key, const QVariant& value) {
  if (Variant::IsNil(value) || Variant::AsString(value).isEmpty()) return;
  switch (Variant::Kind(value)) {
    case VariantKind::Currency: json.insert(key, Variant::AsDouble(value)); break;
    case VariantKind::Text: json.insert(key, Variant::AsString(value)); break;
    default: json.insert(key, QJsonValue::fromVariant(value)); break;
  }
}

}  // namespace Universals
