#include "server/ServerLog.h"

#include <QDateTime>
#include <cstdio>
#include <mutex>

namespace {

constexpr qsizetype kQuotedLength = 100;

std::mutex& LogLock() {
  static std::mutex lock;
  return lock;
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
