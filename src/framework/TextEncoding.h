#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>

// Text encodings by the numeric codes that stored files carry (the Text
// Encoding Converter numbering: base encoding, variant and format in one
// number).
namespace TextEncoding {

constexpr qint64 MacRoman = 0;
constexpr qint64 ISOLatin1 = 0x0201;
constexpr qint64 ASCII = 0x0600;
constexpr qint64 UTF8 = 0x08000100;  // 134217984

// Whether the code names an encoding this program reads.
bool IsKnown(qint64 code);

// The bytes read as text in the encoding the code names; none when the code
// names no encoding this program reads.
std::optional<QString> Decode(const QByteArray& bytes, qint64 code);

// The Mac OS Roman character of a byte value.
QChar MacRomanChar(quint8 byte);
QString FromMacRoman(const QByteArray& bytes);

// The text in Windows-1252 (the PDF standard fonts' WinAnsi encoding); a
// character the encoding lacks becomes "?", one for each character, and so
// does a NUL, which would end the text early in C strings.
QByteArray ToWindows1252(const QString& text);

// The Windows-1252 byte of one character, as ToWindows1252 writes it.
char Windows1252Byte(char32_t c);

// Hands each byte ToWindows1252 would write to the function, without
// building the text: a surrogate pair is one character, a lone surrogate
// one "?".
template <typename Function>
void ForEachWindows1252Byte(const QString& text, Function&& function) {
  const QChar* characters = text.constData();
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = characters[i].unicode();
    if (c > 0 && c < 0x80) {
      function(char(c));
      continue;
    }
    if (QChar::isHighSurrogate(c) && i + 1 < size && characters[i + 1].isLowSurrogate()) ++i;
    // Surrogates map to "?" like every character outside the encoding.
    function(Windows1252Byte(c));
  }
}

}  // namespace TextEncoding
