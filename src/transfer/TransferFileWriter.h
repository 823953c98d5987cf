#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringList>

// Where transfer lines go: each line is its content, VT and CR LF
// (TransferFormat). A record's values are escaped on the way.
class TransferRecordSink {
public:
  virtual ~TransferRecordSink() = default;
  void WriteMarker(const QString& marker) { WriteLine(marker); }
  void WriteRecord(const QStringList& values);

protected:
  // The content of one line, already escaped; the sink adds VT and CR LF.
  virtual void WriteLine(const QString& content) = 0;
  // One record's line; by default its escaped values through WriteLine.
  virtual void WriteValues(const QStringList& values);
};

// A transfer file being written. The lines go to a temporary file beside the
// target, which takes the target's name only at Commit: until then an
// existing file of that name is untouched, and a writer dropped without
// Commit (a failed export) leaves nothing behind.
class TransferFileWriter : public TransferRecordSink {
public:
  // Raises a RuntimeException naming the file when it cannot be created.
  explicit TransferFileWriter(const QString& path);
  ~TransferFileWriter() override;
  // Writes what is buffered and renames the file into place; raises when
  // either fails (the temporary file is then removed).
  void Commit();

protected:
  void WriteLine(const QString& content) override;
  void WriteValues(const QStringList& values) override;

private:
  static constexpr qsizetype kChunk = 1 << 16;
  void WritePending();
  [[noreturn]] void Fail();

  QSaveFile mFile;
  QByteArray mPending;  // lines not yet handed to the file, written in chunks
};

// The lines collected as one text, for the web-upload payloads.
class TransferTextBuffer : public TransferRecordSink {
public:
  // The text so far; the buffer is empty afterwards.
  QString TakeText();

protected:
  void WriteLine(const QString& content) override;

private:
  QString mText;
};
