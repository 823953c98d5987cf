#pragma once

#include "framework/TextEncoding.h"

#include <QString>
#include <QStringList>

// Text functions. Positions are 1-based and count characters (code points);
// a search that finds nothing gives 0. Finding, replacing and character-set
// tests ignore letter case unless noted.
namespace StringExt {

// ---- templates ----

// Fills the placeholders "^0", "^1", ... with the values of those indexes.
// At each caret the longest placeholder with a value wins, so "^10" takes
// the eleventh value, not the second followed by "0". The values go in as
// they are and are not searched again.
QString MergeData(const QString& templateText, const QStringList& values);
template <typename... Texts>
QString MergeData(const QString& templateText, const Texts&... values) {
  return MergeData(templateText, QStringList{QString(values)...});
}

// ---- positions and cuts ----
QString MidRange(const QString& text, qint64 first, qint64 last);
QString LeftCutFirst(const QString& text, const QString& marker, qint64 start, bool include);
QString LeftCutLast(const QString& text, const QString& marker, qint64 start, bool include);
QString RightCutFirst(const QString& text, const QString& marker, qint64 start, bool include);
qint64 InStrLast(const QString& text, const QString& find);
QString GetExtension(const QString& fileName);
// The text between the first open tag at or after position and the next
// close tag; position is left on the close tag's last character (or the
// text's length when nothing is found).
QString ExtractTag(const QString& text, const QString& openTag, const QString& closeTag, qint64& position,
                   bool include);
QString ExtractTag(const QString& text, const QString& openTag, const QString& closeTag, bool include);

// ---- searches, filters and trimming ----
// The text a search is made of: what stands before its first NUL character,
// as the database engine reads a text (a NUL pasted into a search field).
QString SearchText(const QString& typed);
qint64 FindAny(const QString& text, const QString& characters, qint64 start);
bool HasAll(const QString& text, qint64 start, const QStringList& words);
QString FilterCharacters(const QString& text, const QString& characters, bool keep);
QString FilterCharacters(const QString& text, const QStringList& set, bool keep);
// Exact comparison: case counts.
QString LTrimChar(const QString& text, const QString& character);
QString RTrimChar(const QString& text, const QString& character);
QStringList& AppendMany(QStringList& list, const QStringList& values);
template <typename... Texts>
QStringList& AppendMany(QStringList& list, const Texts&... values) {
  return AppendMany(list, QStringList{QString(values)...});
}

// ---- file names ----
bool StripIllegalFileNameCharacters(QString& name, bool stripControlCharacters);
bool IsFileNameIllegal(const QString& name);

// ---- line breaks and Base64 ----
QString StripHardLines(const QString& text, const QString& replacement);
QString ForceCrLineBreaks(const QString& text);
QString EncodeBase64KX(const QString& text, qint64 lineLength);
QString DecodeBase64KX(const QString& text, qint64 encoding = TextEncoding::UTF8);

}  // namespace StringExt
