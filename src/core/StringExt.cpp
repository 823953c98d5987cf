#include "core/StringExt.h"

#include "framework/Base64.h"

#include <QRegularExpression>
#include <QSet>

namespace StringExt {
namespace {

// ---- character positions over UTF-16 text ----

bool HasSurrogates(const QString& text) {
  for (QChar c : text) {
    if (c.isSurrogate()) return true;
  }
  return false;
}

qint64 Len(const QString& text) {
  qint64 count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) ++count;
  }
  return count;
}

// The UTF-16 index of the character at a 1-based position (position Len + 1
// gives the size).
qsizetype UnitIndex(const QString& text, qint64 position) {
  if (position <= 1) return 0;
  if (!HasSurrogates(text)) return qsizetype(std::min<qint64>(position - 1, text.size()));
  qint64 seen = 1;
  qsizetype i = 0;
  while (i < text.size() && seen < position) {
    i += (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
    ++seen;
  }
  return i;
}

qint64 PositionOf(const QString& text, qsizetype unit) {
  if (!HasSurrogates(text)) return qint64(unit) + 1;
  return Len(text.left(unit)) + 1;
}

// First position at or after start where find occurs, ignoring case.
qint64 InStr(qint64 start, const QString& text, const QString& find) {
  if (find.isEmpty()) return 0;
  if (start < 1) start = 1;
  const qsizetype from = UnitIndex(text, start);
  if (from >= text.size()) return 0;
  const qsizetype at = text.indexOf(find, from, Qt::CaseInsensitive);
  return at < 0 ? 0 : PositionOf(text, at);
}

// Characters from a 1-based start; a negative length takes the rest.
QString Mid(const QString& text, qint64 start, qint64 length = -1) {
  if (start < 1) start = 1;
  const qsizetype from = UnitIndex(text, start);
  if (length < 0) return text.mid(from);
  const qsizetype to = UnitIndex(text, start + length);
  return text.mid(from, to - from);
}

QStringList Characters(const QString& text) {
  QStringList characters;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype width = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
    characters.append(text.mid(i, width));
    i += width;
  }
  return characters;
}

QString Filter(const QString& text, const QSet<QString>& foldedSet, bool keep) {
  QString result;
  for (const QString& c : Characters(text)) {
    if (foldedSet.contains(c.toCaseFolded()) == keep) result += c;
  }
  return result;
}

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// ---- templates ----

QString MergeData(const QString& templateText, const QStringList& values) {
  if (values.isEmpty()) return templateText;
  const qsizetype count = values.size();
  QString result;
  result.reserve(templateText.size());
  qsizetype i = 0;
  while (i < templateText.size()) {
    if (templateText[i] == u'^' && i + 1 < templateText.size() && IsAsciiDigit(templateText[i + 1])) {
      qsizetype end = i + 1;
      while (end < templateText.size() && IsAsciiDigit(templateText[end])) ++end;
      // The longest run of digits that is the index of a value, written
      // without leading zeros.
      bool replaced = false;
      for (qsizetype stop = std::min(end, i + 1 + 18); stop > i + 1; --stop) {
        const QStringView digits = QStringView(templateText).mid(i + 1, stop - i - 1);
        if (digits.size() > 1 && digits[0] == u'0') continue;
        const qint64 index = digits.toLongLong();
        if (index < count) {
          result += values[qsizetype(index)];
          i = stop;
          replaced = true;
          break;
        }
      }
      if (replaced) continue;
    }
    result += templateText[i];
    ++i;
  }
  return result;
}

// ---- positions and cuts ----

QString MidRange(const QString& text, qint64 first, qint64 last) {
  if (last < first) return QString();
  return Mid(text, first, last - first + 1);
}

QString LeftCutFirst(const QString& text, const QString& marker, qint64 start, bool include) {
  const qint64 at = InStr(start, text, marker);
  if (at == 0) return text;
  return Mid(text, 1, include ? at + Len(marker) - 1 : at - 1);
}

QString LeftCutLast(const QString& text, const QString& marker, qint64 start, bool include) {
  const qint64 length = Len(text);
  if (length < start) return text;
  qint64 last = 0;
  qint64 from = start;
  while (from <= length) {
    const qint64 at = InStr(from, text, marker);
    if (at == 0) break;
    last = at;
    from = at + 1;
  }
  if (last == 0) return text;
  return Mid(text, 1, include ? last + Len(marker) - 1 : last - 1);
}

QString RightCutFirst(const QString& text, const QString& marker, qint64 start, bool include) {
  const qint64 at = InStr(start, text, marker);
  if (at == 0) return text;
  return Mid(text, include ? at : at + Len(marker));
}

qint64 InStrLast(const QString& text, const QString& find) {
  qint64 last = 0;
  for (qint64 at = InStr(1, text, find); at != 0; at = InStr(at + 1, text, find)) last = at;
  return last;
}

QString GetExtension(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf(u'.');
  if (dot < 0 || dot == fileName.size() - 1) return QString();
  return fileName.mid(dot + 1);
}

QString ExtractTag(const QString& text, const QString& openTag, const QString& closeTag, qint64& position,
                   bool include) {
  const qint64 length = Len(text);
  if (length < position) {
    position = length;
    return QString();
  }
  const qint64 open = InStr(position, text, openTag);
  if (open == 0) {
    position = length;
    return QString();
  }
  const qint64 openLength = Len(openTag);
  const qint64 close = InStr(open + openLength, text, closeTag);
  if (close == 0) {
    position = length;
    return QString();
  }
  position = close + Len(closeTag) - 1;
  if (include) return MidRange(text, open, position);
  return MidRange(text, open + openLength, close - 1);
}

QString ExtractTag(const QString& text, const QString& openTag, const QString& closeTag, bool include) {
  qint64 position = 1;
  return ExtractTag(text, openTag, closeTag, position, include);
}

// ---- searches, filters and trimming ----

QString SearchText(const QString& typed) {
  const qsizetype nul = typed.indexOf(QChar(0));
  return nul < 0 ? typed : typed.left(nul);
}

qint64 FindAny(const QString& text, const QString& characters, qint64 start) {
  if (text.isEmpty() || characters.isEmpty()) return 0;
  const qint64 length = Len(text);
  if (length < start) return 0;
  qint64 best = length + 1;
  for (const QString& c : Characters(characters)) {
    const qint64 at = InStr(start, text, c);
    if (at > 0 && at < best) best = at;
  }
  return best == length + 1 ? 0 : best;
}

bool HasAll(const QString& text, qint64 start, const QStringList& words) {
  for (const QString& word : words) {
    if (!word.isEmpty() && InStr(start, text, word) == 0) return false;
  }
  return true;
}

QString FilterCharacters(const QString& text, const QString& characters, bool keep) {
  if (text.isEmpty() || characters.isEmpty()) return text;
  QSet<QString> set;
  for (const QString& c : Characters(characters)) set.insert(c.toCaseFolded());
  return Filter(text, set, keep);
}

QString FilterCharacters(const QString& text, const QStringList& set, bool keep) {
  if (text.isEmpty() || set.isEmpty()) return text;
  QSet<QString> folded;
  for (const QString& element : set) folded.insert(element.toCaseFolded());
  return Filter(text, folded, keep);
}

QString LTrimChar(const QString& text, const QString& character) {
  if (text.isEmpty() || character.isEmpty() || Len(character) > 1) return text;
  qsizetype at = 0;
  while (at < text.size() && QStringView(text).mid(at).startsWith(character)) at += character.size();
  return text.mid(at);
}

QString RTrimChar(const QString& text, const QString& character) {
  if (text.isEmpty() || character.isEmpty() || Len(character) > 1) return text;
  qsizetype end = text.size();
  while (end > 0 && QStringView(text).left(end).endsWith(character)) end -= character.size();
  return text.left(end);
}

QStringList& AppendMany(QStringList& list, const QStringList& values) {
  list.append(values);
  return list;
}

// ---- file names ----

bool StripIllegalFileNameCharacters(QString& name, bool stripControlCharacters) {
  if (name.isEmpty()) return false;
  try {
    const QString original = name;
    QStringList illegal;
    if (stripControlCharacters) {
      for (char16_t code = 0; code < 32; ++code) illegal.append(QString(QChar(code)));
    }
    AppendMany(illegal, QStringLiteral(":"), QStringLiteral("/"));
    QString cleaned = FilterCharacters(name, illegal, false);
    cleaned = LTrimChar(cleaned, QStringLiteral("."));
    name = cleaned;
    return name.compare(original, Qt::CaseSensitive) != 0;
  } catch (const std::exception&) {
    name.clear();
    return true;
  }
}

bool IsFileNameIllegal(const QString& name) {
  if (name.isEmpty()) return true;
  QString copy = name;
  if (StripIllegalFileNameCharacters(copy, true)) return true;
  return Len(name) >= 256;
}

// ---- line breaks and Base64 ----

QString StripHardLines(const QString& text, const QString& replacement) {
  static const QRegularExpression lineBreaks(QStringLiteral("[\n\r]+"));
  return QString(text).replace(lineBreaks, replacement);
}

QString ForceCrLineBreaks(const QString& text) {
  QString result = text;
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  result.replace(u'\n', u'\r');
  return result;
}

QString EncodeBase64KX(const QString& text, qint64 lineLength) { return Base64::Encode(text.toUtf8(), lineLength); }

QString DecodeBase64KX(const QString& text, qint64 encoding) {
  const QByteArray bytes = Base64::Decode(text);
  // An encoding this program does not read keeps every byte as one character.
  return TextEncoding::Decode(bytes, encoding).value_or(QString::fromLatin1(bytes));
}

}  // namespace StringExt
