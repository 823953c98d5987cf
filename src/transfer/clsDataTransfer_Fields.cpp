#include "transfer/TransferFormat.h"
#include "transfer/clsDataTransfer.h"

namespace {
const QString kEndOfLine = QStringLiteral("ENDOFLINE\v");
}  // namespace

QString clsDataTransfer::GetField(QString& buffer, qint64& fieldCounter, QTextStream& stream) {
  ++fieldCounter;
  if (stream.atEnd()) return buffer;
  if (buffer.compare(TransferFormat::kEndOfFile + u'\v', Qt::CaseInsensitive) == 0 ||
      buffer.compare(TransferFormat::kEndOfFile2 + u'\v', Qt::CaseInsensitive) == 0) {
    return buffer;
  }
  for (;;) {
    const qsizetype recordEnd = buffer.indexOf(TransferFormat::kRecordEnd);
    if (recordEnd >= 0) {
      const qsizetype tab = buffer.indexOf(TransferFormat::kFieldSeparator);
      if (tab >= 0 && tab < recordEnd) {
        const QString field = buffer.left(tab);
        buffer = buffer.mid(tab + 1);
        return field;
      }
      const QString field = buffer.left(recordEnd);
      buffer = kEndOfLine;
      return field;
    }
    // The record goes on over the next line; its line break is kept.
    buffer += QStringLiteral("\r\n") + stream.readLine();
    if (stream.atEnd()) buffer += TransferFormat::kEndOfFile + u'\v';
  }
}

qint64 clsDataTransfer::FieldCount(const QString& line) { return 1 + line.count(TransferFormat::kFieldSeparator); }
