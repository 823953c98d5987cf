#include "transfer/TransferFileWriter.h"

#include "core/Universals.h"
#include "transfer/TransferFormat.h"

#include <QDir>
#include <algorithm>
#include <cstring>

void TransferRecordSink::WriteRecord(const QStringList& values) { WriteValues(values); }

void TransferRecordSink::WriteValues(const QStringList& values) { WriteLine(TransferFormat::RecordText(values)); }

TransferFileWriter::TransferFileWriter(const QString& path) : mFile(path) {
  // Without this, a target that cannot be replaced in one rename (another
  // file system's mount, say) would be written in place and truncated.
  mFile.setDirectWriteFallback(false);
  if (!mFile.open(QIODevice::WriteOnly)) Fail();
}

TransferFileWriter::~TransferFileWriter() {
  if (mFile.isOpen()) mFile.cancelWriting();
}

void TransferFileWriter::WriteLine(const QString& content) {
  mPending += content.toUtf8();
  mPending += "\v\r\n";
  if (mPending.size() >= kChunk) WritePending();
}

void TransferFileWriter::WriteValues(const QStringList& values) {
  // Values of plain ASCII, as numbers and dates are, go to the buffer byte
  // for byte: they read the same escaped and as UTF-8, and building the
  // line's text and its UTF-8 copy costs more than the values. Any other
  // record takes the general way.
  const auto plain = [](char16_t c) {
    return c < 0x80 && c != u'\t' && c != u'\v' && c != u'\\' && c != u'\r' && c != u'\n';
  };
  qsizetype length = (values.isEmpty() ? 0 : values.size() - 1) + 3;  // separators and the line end
  for (const QString& value : values) {
    const char16_t* text = reinterpret_cast<const char16_t*>(value.constData());
    if (!std::all_of(text, text + value.size(), plain)) return TransferRecordSink::WriteValues(values);
    length += value.size();
  }
  const qsizetype start = mPending.size();
  mPending.resize(start + length);
  char* out = mPending.data() + start;
  for (qsizetype i = 0; i < values.size(); ++i) {
    if (i > 0) *out++ = char(TransferFormat::kFieldSeparator);
    const char16_t* text = reinterpret_cast<const char16_t*>(values[i].constData());
    for (qsizetype j = 0; j < values[i].size(); ++j) *out++ = char(text[j]);
  }
  std::memcpy(out, "\v\r\n", 3);
  if (mPending.size() >= kChunk) WritePending();
}

void TransferFileWriter::WritePending() {
  if (mFile.write(mPending) != mPending.size()) Fail();
  mPending.clear();
}

void TransferFileWriter::Commit() {
  WritePending();
  if (!mFile.commit()) Fail();
}

void TransferFileWriter::Fail() {
  const QString reason = mFile.errorString();
  const QString path = QDir::toNativeSeparators(mFile.fileName());
  if (mFile.isOpen()) mFile.cancelWriting();
  Universals::ThrowError(qint64(mFile.error()),
                         QStringLiteral("The file \"") + path + QStringLiteral("\" could not be written: ") + reason);
}

QString TransferTextBuffer::TakeText() { return std::exchange(mText, QString()); }

void TransferTextBuffer::WriteLine(const QString& content) {
  mText += content;
  mText += TransferFormat::kLineEnd;
}
