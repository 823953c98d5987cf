#include "framework/Base64.h"

namespace Base64 {

QString Encode(const QByteArray& bytes, qint64 lineLength) {
  const QString flat = QString::fromLatin1(bytes.toBase64());
  if (lineLength <= 0 || flat.size() <= lineLength) return flat;
  QString lines;
  lines.reserve(flat.size() + flat.size() / lineLength);
  for (qsizetype at = 0; at < flat.size(); at += lineLength) {
    if (at > 0) lines += u'\n';
    lines += QStringView(flat).mid(at, lineLength);
  }
  return lines;
}

QByteArray Decode(const QString& text) {
  // Qt's decoder skips characters outside the alphabet in its default mode.
  return QByteArray::fromBase64(text.toLatin1());
}

}  // namespace Base64
