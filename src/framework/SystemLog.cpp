#include "framework/SystemLog.h"

#include <syslog.h>

namespace SystemLog {

namespace {

int Priority(qint64 level) {
  switch (level) {
    case 1000: return LOG_DEBUG;
    case 1001: return LOG_INFO;
    case 1003: return LOG_WARNING;
    case 1004: return LOG_ERR;
    case 1005: return LOG_CRIT;
    case 1006: return LOG_ALERT;
    case 1007: return LOG_EMERG;
    default: return LOG_NOTICE;
  }
}

void WriteSyslog(qint64 level, const QString& text) {
  // The text goes as an argument, never as the format.
  syslog(LOG_USER | Priority(level), "%s", text.toUtf8().constData());
}

Sink& Slot() {
  static Sink sink = WriteSyslog;
  return sink;
}

}  // namespace

void Write(qint64 level, const QString& text) { Slot()(level, text); }

Sink SetSink(Sink sink) {
  if (!sink) sink = WriteSyslog;
  std::swap(Slot(), sink);
  return sink;
}

}  // namespace SystemLog
