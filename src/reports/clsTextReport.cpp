#include "reports/clsTextReport.h"

#include "core/Universals.h"

#include <QIODevice>
#include <QSaveFile>

clsTextReport::clsTextReport(qint64 fieldCount, QIODevice* outputStream) {
  mFieldCount = fieldCount;
  mFieldDelimiter = QStringLiteral(",");
  mOutputStream = outputStream;
  mQuotedStrings = true;
  mRecordDelimiter = QStringLiteral("\n");
}

void clsTextReport::AppendRow_Array(const QStringList& fields) {
  if (fields.size() != mFieldCount) Universals::ThrowError(-1, QStringLiteral("Invalid field count"));
  QStringList parts = fields;
  if (mQuotedStrings) {
    for (QString& field : parts) {
      field = u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
  }
  const QString row = parts.join(mFieldDelimiter);
  if (mOutputStream) {
    AppendRowToStream(row);
  } else {
    mRows.append(row);
  }
}

void clsTextReport::AppendRow_CommaSpaceDelimited(const QString& text) {
  const QStringList parts = text.split(QStringLiteral(", "));
  if (parts.size() != mFieldCount) Universals::ThrowError(-1, QStringLiteral("Invalid field count"));
  AppendRow_Array(parts);
}

void clsTextReport::AppendRowToStream(const QString& row) {
  if (!mOutputStream) Universals::ThrowError(-2, QStringLiteral("No file available for writing"));
  const QByteArray bytes = (row + mRecordDelimiter).toUtf8();
  auto* file = qobject_cast<QFileDevice*>(mOutputStream);
  if (mOutputStream->write(bytes) != bytes.size() || (file && !file->flush())) {
    Universals::ThrowError(-5, QStringLiteral("The file could not be written: ") + mOutputStream->errorString());
  }
}

void clsTextReport::WriteToFile(const std::optional<FolderItem>& file) {
  if (!file || file->Directory()) Universals::ThrowError(-3, QStringLiteral("Invalid file"));
  if (mOutputStream) Universals::ThrowError(-4, QStringLiteral("There is already a file associated with this report"));
  QSaveFile out(file->NativePath());
  if (!out.open(QIODevice::WriteOnly)) {
    Universals::ThrowError(-5, QStringLiteral("The file could not be created: ") + out.errorString());
  }
  // Back to collecting whatever happens; an uncommitted file is discarded.
  struct Detach {
    QIODevice*& stream;
    ~Detach() { stream = nullptr; }
  } detach{mOutputStream};
  mOutputStream = &out;
  for (const QString& row : std::as_const(mRows)) AppendRowToStream(row);
  if (!out.commit()) {
    Universals::ThrowError(-5, QStringLiteral("The file could not be written: ") + out.errorString());
  }
}
