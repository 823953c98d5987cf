#include "transfer/TransferFormat.h"

#include "data/ValueRanges.h"

#include <QHash>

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

qsizetype FirstNonUtf8Byte(const QByteArray& bytes, bool* cutShort) {
  if (cutShort) *cutShort = false;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype size = bytes.size();
  qsizetype i = 0;
  while (i < size) {
    const unsigned char lead = data[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    for (qsizetype k = 1; k < length; ++k) {
      if (i + k == size) {
        if (cutShort) *cutShort = true;
        return i;
      }
      const unsigned char next = data[i + k];
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return i;
    }
    i += length;
  }
  return -1;
}

std::optional<QString> DecodeBase64Text(const QString& text) {
  if (text.isEmpty()) return QString();
  for (const QChar c : text) {
    if (c.unicode() > 0x7F) return std::nullopt;
  }
  const QByteArray encoded = text.toLatin1();
  const QByteArray::FromBase64Result decoded =
      QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
  // A character changed, lost or added leaves a text that is not what the
  // writer writes for any bytes.
  if (!decoded || decoded.decoded.toBase64() != encoded) return std::nullopt;
  if (FirstNonUtf8Byte(decoded.decoded) >= 0) return std::nullopt;
  return QString::fromUtf8(decoded.decoded);
}

bool IsControl(QChar c) {
  const char16_t u = c.unicode();
  return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

QString Printable(const QString& value) {
  if (std::none_of(value.begin(), value.end(), IsControl)) return value;
  QString shown;
  shown.reserve(value.size() + 8);
  for (const QChar c : value) {
    const char16_t u = c.unicode();
    if (!IsControl(c)) {
      shown += c;
    } else if (u == u'\r') {
      shown += QStringLiteral("\\r");
    } else if (u == u'\n') {
      shown += QStringLiteral("\\n");
    } else if (u == u'\t') {
      shown += QStringLiteral("\\t");
    } else if (u <= 0xFF) {
      shown += QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, u'0');
    } else {
      shown += QStringLiteral("\\u") + QString::number(u, 16).toUpper().rightJustified(4, u'0');
    }
  }
  return shown;
}

QString ShownValue(const QString& value) {
  constexpr qsizetype kShown = 40;
  return value.size() > kShown ? Printable(value.left(kShown)) + QStringLiteral("...") : Printable(value);
}

QString SectionCaption(const QString& section) {
  static const QHash<QString, QString> captions = {
      {QStringLiteral("USERS"), QStringLiteral("clients")},
      {QStringLiteral("FOODS"), QStringLiteral("foods")},
      {QStringLiteral("FOODMEASURES"), QStringLiteral("food measures")},
      {QStringLiteral("MEASURES"), QStringLiteral("measures")},
      {QStringLiteral("MEALITEMS"), QStringLiteral("meal items")},
      {QStringLiteral("USEREXERCISEENERGY"), QStringLiteral("weekly activities")},
      {QStringLiteral("CUSTOMDIETARYVALUES"), QStringLiteral("custom dietary values")},
      {QStringLiteral("EXERCISES"), QStringLiteral("exercises")},
      {QStringLiteral("USEREXERCISES"), QStringLiteral("workouts")},
      {kEndOfFile, QStringLiteral("meal suggestions")},
      {kEndOfFile2, QStringLiteral("version line")},
      {QStringLiteral("RecipeFoods"), QStringLiteral("recipes")},
      {QStringLiteral("RecipeItems"), QStringLiteral("recipe ingredients")},
  };
  return captions.value(section, section);
}

bool IsTransferIdentifier(QStringView text) {
  const auto digits = [](QStringView part, bool hex) {
    return !part.isEmpty() && std::all_of(part.begin(), part.end(), [hex](QChar c) {
      return (c >= u'0' && c <= u'9') || (hex && c >= u'A' && c <= u'F');
    });
  };
  for (const char* kind : {"supplied-food-", "supplied-exercise-"}) {
    const QLatin1StringView prefix(kind);
    if (!text.startsWith(prefix)) continue;
    const QStringView number = text.mid(prefix.size());
    return digits(number, false) && number.front() != u'0' && number.size() <= 18;
  }
  const QList<QStringView> parts = text.split(u'.');
  if (parts.size() == 2) return digits(parts.at(0), false) && digits(parts.at(1), false);
  static constexpr qsizetype kGroups[] = {8, 4, 4, 4, 12};
  if (parts.size() != 5) return false;
  for (qsizetype i = 0; i < 5; ++i) {
    if (parts.at(i).size() != kGroups[i] || !digits(parts.at(i), true)) return false;
  }
  return true;
}

QString StandInTransferId(const char* kind, qint64 suppliedId) {
  return QStringLiteral("supplied-%1-%2").arg(QLatin1String(kind)).arg(suppliedId);
}

QString TransferIdentifierWords() {
  return QStringLiteral(
      "the program writes a transfer identifier as upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12 "
      "joined by full stops, without blanks (\"DBF6E38B.52BC.45CB.89DF.5A6EBDFECA48\")");
}

qint64 WholeGrams(double grams) { return std::isfinite(grams) ? qint64(std::llround(grams)) : 0; }

QString SuggestionText(const QString& suggestion) {
  QString line = suggestion;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  line.replace(u'\r', u' ');
  line.replace(u'\n', u' ');
  return line.left(ValueRanges::kSuggestionCharacters);
}

}  // namespace TransferFormat
