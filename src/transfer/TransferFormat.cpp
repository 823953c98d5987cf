#include "transfer/TransferFormat.h"

#include <algorithm>
#include <cmath>

namespace TransferFormat {

QString EscapeValue(const QString& value) {
  const auto plain = [](QChar c) { return c != u'\t' && c != u'\v' && c != u'\\' && c != u'\r' && c != u'\n'; };
  if (std::all_of(value.begin(), value.end(), plain)) return value;
  QString escaped;
  escaped.reserve(value.size());
  for (const QChar c : value) {
    switch (c.unicode()) {
      case u'\t': escaped += u' '; break;
      case u'\v': break;
      case u'\\': escaped += QStringLiteral("\\\\"); break;
      case u'\r': escaped += QStringLiteral("\\r"); break;
      case u'\n': escaped += QStringLiteral("\\n"); break;
      default: escaped += c;
    }
  }
  return escaped;
}

QString UnescapeValue(const QString& value) {
  if (!value.contains(u'\\')) return value;
  QString plain;
  plain.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value.at(i);
    if (c != u'\\' || i + 1 == value.size()) {
      plain += c;
      continue;
    }
    const QChar next = value.at(i + 1);
    if (next == u'\\') {
      plain += u'\\';
    } else if (next == u'r') {
      plain += u'\r';
    } else if (next == u'n') {
      plain += u'\n';
    } else {
      plain += c;
      continue;
    }
    ++i;
  }
  return plain;
}

QString RecordText(const QStringList& values) {
  QString text;
  text.reserve(256);
  for (qsizetype i = 0; i < values.size(); ++i) {
    if (i > 0) text += kFieldSeparator;
    text += EscapeValue(values.at(i));
  }
  return text;
}

QStringList SplitRecord(const QString& content) {
  QStringList values = content.split(kFieldSeparator);
  for (QString& value : values) value = UnescapeValue(value);
  return values;
}

qint64 WholeGrams(double grams) { return std::isfinite(grams) ? qint64(std::llround(grams)) : 0; }

QString SuggestionText(const QString& suggestion) {
  QString line = suggestion;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  line.replace(u'\r', u' ');
  line.replace(u'\n', u' ');
  return line.left(50);
}

}  // namespace TransferFormat
