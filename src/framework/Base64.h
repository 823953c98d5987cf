#pragma once

#include <QByteArray>
#include <QString>

// Base64 of RFC 4648 ("+" and "/", "=" padding).
namespace Base64 {

// Encodes bytes; a positive line length breaks the text into lines of at
// most that many characters, joined by a line feed.
QString Encode(const QByteArray& bytes, qint64 lineLength);

// Decodes Base64 text; line breaks and other characters outside the
// alphabet are skipped.
QByteArray Decode(const QString& text);

}  // namespace Base64
