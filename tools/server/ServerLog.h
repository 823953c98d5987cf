#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QTimer>
#include <limits>
#include <mutex>

// The server's log: one line on the standard error for each refusal and
// failure, nothing for what it serves. Lines are whole even when several
// threads write at once.
namespace ServerLog {

// Writes "<UTC date and time> <text>".
void Write(const QString& text);

// A peer's bytes as they may stand in a line: at most a hundred characters,
// anything but printable ASCII shown as \xNN, so no peer can cut or forge a
// line of the log.
QString Quoted(const QByteArray& bytes);

}  // namespace ServerLog

// The lines about peers, bounded so that a flood cannot fill the disk: a
// peer's first kWholeLinesPerMinute lines of a minute (from its first line)
// are written whole;
// past them its lines are counted by their kind, and each second that had
// any gets one line once it is over ("127.0.0.2: 1180 more within a second,
// not written one by one: 1180 closed to make room"). Every refusal is
// still accounted for with its address. Any thread may write; the
// summaries are written by a timer of the thread that made the log.
class PeerLog {
public:
  static constexpr int kWholeLinesPerMinute = 30;

  PeerLog();

  // Writes the line, or counts it under its kind (a few words, "closed to
  // make room") when the source (the peer's address) has had its whole
  // lines of this minute.
  void Write(const QString& source, const QString& kind, const QString& line);
  // Writes the summaries of the seconds that are over.
  void Flush();

private:
  struct Source {
    // The minute of its whole lines begins with its first line.
    qint64 MinuteBegun = std::numeric_limits<qint64>::min() / 2;
    int Written = 0;
    qint64 Second = 0;
    QMap<QString, qint64> Held;
  };

  // The summary of a source's held lines; empty when none was held.
  static QString Summary(const QString& source, const Source& lines);

  std::mutex mLock;
  QHash<QString, Source> mSources;
  QTimer mTimer;
};
