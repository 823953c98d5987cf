#include "server/ServerLog.h"

#include <QDateTime>
#include <QStringList>
#include <chrono>
#include <cstdio>

namespace {

constexpr qsizetype kQuotedLength = 100;

std::mutex& LogLock() {
  static std::mutex lock;
  return lock;
}

qint64 SecondNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void ServerLog::Write(const QString& text) {
  const QByteArray line = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() +
                          ' ' + text.toUtf8() + '\n';
  const std::lock_guard<std::mutex> lock(LogLock());
  std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
  std::fflush(stderr);
}

QString ServerLog::Quoted(const QByteArray& bytes) {
  QString text;
  for (qsizetype index = 0; index < bytes.size() && index < kQuotedLength; ++index) {
    const auto byte = quint8(bytes.at(index));
    if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
      text += QChar(byte);
    } else {
      text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
  }
  if (bytes.size() > kQuotedLength) text += QStringLiteral("...");
  return u'"' + text + u'"';
}

PeerLog::PeerLog() {
  // Often enough that a summary follows its second closely; the timer only
  // runs while a source has lines of this minute.
  mTimer.setInterval(250);
  QObject::connect(&mTimer, &QTimer::timeout, [this] { Flush(); });
}

void PeerLog::Write(const QString& source, const QString& kind, const QString& line) {
  QString summary;
  bool whole = false;
  bool startTimer = false;
  {
    const std::lock_guard<std::mutex> lock(mLock);
    const qint64 second = SecondNow();
    startTimer = mSources.isEmpty();
    Source& lines = mSources[source];
    if (lines.Second != second) {
      summary = Summary(source, lines);
      lines.Held.clear();
      lines.Second = second;
    }
    if (second - lines.MinuteBegun >= 60) {
      lines.MinuteBegun = second;
      lines.Written = 0;
    }
    whole = lines.Written < kWholeLinesPerMinute;
    if (whole) {
      ++lines.Written;
    } else {
      ++lines.Held[kind];
    }
  }
  if (!summary.isEmpty()) ServerLog::Write(summary);
  if (whole) ServerLog::Write(line);
  if (startTimer) QMetaObject::invokeMethod(&mTimer, qOverload<>(&QTimer::start), Qt::AutoConnection);
}

void PeerLog::Flush() {
  QStringList summaries;
  bool empty = false;
  {
    const std::lock_guard<std::mutex> lock(mLock);
    const qint64 second = SecondNow();
    for (auto it = mSources.begin(); it != mSources.end();) {
      if (it->Second != second) {
        if (const QString summary = Summary(it.key(), *it); !summary.isEmpty()) summaries << summary;
        it->Held.clear();
      }
      // A source is forgotten with its minute.
      if (second - it->MinuteBegun >= 60 && it->Held.isEmpty()) {
        it = mSources.erase(it);
      } else {
        ++it;
      }
    }
    empty = mSources.isEmpty();
  }
  for (const QString& summary : summaries) ServerLog::Write(summary);
  if (empty) mTimer.stop();
}

QString PeerLog::Summary(const QString& source, const Source& lines) {
  qint64 total = 0;
  QStringList kinds;
  for (auto it = lines.Held.cbegin(); it != lines.Held.cend(); ++it) {
    total += it.value();
    kinds << QString::number(it.value()) + u' ' + it.key();
  }
  if (total == 0) return {};
  return source + QStringLiteral(": %1 more within a second, not written one by one: ").arg(total) +
         kinds.join(QStringLiteral(", "));
}
