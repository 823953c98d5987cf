#pragma once

// Ends the process at once, without the normal quit: no further events,
// handlers or destructors run. Output streams are flushed first.
[[noreturn]] void CrashNiceMBS();
