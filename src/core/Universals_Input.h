#pragma once

#include <QString>

class Timer;

// Typed keys, timers and the platform hooks that the windows and list
// editors share.
namespace Universals {

// The user's decimal character: the second character of 0.5 in the user's locale.
QString UserDecimalChar();

// Whether a text is a number in the user's locale form, the form that
// VarTypes::ToDoubleLocale reads.
bool IsLocaleNumber(const QString& text);

// An editing or navigation key: any control character, and delete. A key
// is the one-character text of a key event; control keys come as their
// control character. Number fields and cells filter no other key: one
// dropped from "12,5", "-3" or "1e2" would leave another number than was
// typed, so the text stays as typed and its check refuses it.
bool KeyTestEdit(const QString& key);

// Arms a timer to fire once, the period after this call, even when it was
// already counting. A missing timer raises the nil-object failure.
void Run(Timer* timer, qint64 milliseconds);
// Switches a timer off. A missing timer raises the nil-object failure.
void Clear(Timer* timer);

}  // namespace Universals
