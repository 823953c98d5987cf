#pragma once

#include "framework/FolderItem.h"

#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

// A comma-separated text report: rows of text fields, every row with the
// same number of fields. Made without a stream it collects its rows and
// writes them to a file in one go (WriteToFile, as often as wanted); made
// with a stream it writes every row to it at once and collects nothing.
//
// The bytes: fields in double quotes with inner quotes doubled, joined by
// ",", each row ended by one line feed, UTF-8 without a byte-order mark.
// Failures are raised as RuntimeException: -1 "Invalid field count", -2 "No
// file available for writing", -3 "Invalid file", -4 "There is already a file
// associated with this report"; a file that cannot be written raises the
// file layer's message.
class clsTextReport {
public:
  // The stream stays the caller's; the report never closes it.
  explicit clsTextReport(qint64 fieldCount, QIODevice* outputStream = nullptr);

  // Applied to rows appended afterwards.
  QString FieldDelimiter() const { return mFieldDelimiter; }
  void SetFieldDelimiter(const QString& delimiter) { mFieldDelimiter = delimiter; }
  bool QuotedStrings() const { return mQuotedStrings; }
  void SetQuotedStrings(bool quoted) { mQuotedStrings = quoted; }
  // Applied to rows written afterwards, collected ones included.
  QString RecordDelimiter() const { return mRecordDelimiter; }
  void SetRecordDelimiter(const QString& delimiter) { mRecordDelimiter = delimiter; }
  qint64 FieldCount() const { return mFieldCount; }

  void AppendRow_Array(const QStringList& fields);
  void AppendRow(const QStringList& fields) { AppendRow_Array(fields); }
  // One row given as its fields joined by ", " (a header written as one text).
  void AppendRow_CommaSpaceDelimited(const QString& text);

  // Writes the collected rows to the file, replacing a file of that name.
  // The rows go to a new file beside it that takes the name only once it is
  // complete, so a failure leaves an existing file as it was and no partial
  // file behind. The rows stay collected.
  void WriteToFile(const std::optional<FolderItem>& file);

  // The collected rows, formatted, without the record delimiter.
  const QStringList& Rows() const { return mRows; }

private:
  void AppendRowToStream(const QString& row);

  QString mFieldDelimiter;
  QString mRecordDelimiter;
  bool mQuotedStrings = true;
  qint64 mFieldCount = 0;
  QStringList mRows;
  QIODevice* mOutputStream = nullptr;
};
