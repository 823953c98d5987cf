#pragma once

#include <QByteArray>
#include <QString>

// The character set names the web service may declare after "charset=" (the
// names of the original platform's encodings, plus "ISO-8859-1"), mapped to
// the converter names of Qt and ICU. Lookups ignore letter case and must
// match the whole name.
namespace EncodingServer {

// The converter name for a declared name; empty when the table has no such
// name (for example "utf-8", "latin1").
QString GetEncodingByName(const QString& name);

// The name after the first "charset=" (any case) up to CR, LF, TAB, space,
// ">", "'" or '"'; empty when there is none or nothing ends it.
QString GetCharSet(const QString& text);

// A reply body as text: in the set the content type names, else the one the
// body itself names; UTF-8 when neither names one the table holds or the
// system cannot convert it.
QString DecodeReply(const QByteArray& body, const QString& contentType);

}  // namespace EncodingServer
