#pragma once

#include <QByteArray>
#include <QString>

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
