#pragma once

#include <QString>
#include <functional>

// The system log. Levels are the framework's numbers: 1000 debug, 1001
// information, 1002 notice, 1003 warning, 1004 error, 1005 critical,
// 1006 alert, 1007 emergency; other numbers are written as notices.
namespace SystemLog {

void Write(qint64 level, const QString& text);

// Where entries go instead of syslog(3) (tests); an empty sink restores the
// system log. Returns the sink it replaces.
using Sink = std::function<void(qint64 level, const QString& text)>;
Sink SetSink(Sink sink);

}  // namespace SystemLog
