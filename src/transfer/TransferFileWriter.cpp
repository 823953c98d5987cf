#include "transfer/TransferFileWriter.h"

#include "core/Universals.h"
#include "transfer/TransferFormat.h"

#include <QDir>

void TransferRecordSink::WriteRecord(const QStringList& values) { WriteLine(TransferFormat::RecordText(values)); }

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
