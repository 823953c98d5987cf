#pragma once

// The program's orderly quit, asked for after a fatal message during
// start-up. It unwinds the call chain as a signal of its own kind: it is no
// failure, so no catch-all reports it, and the application object ends the
// program when it arrives there.
struct QuitRequest {};

[[noreturn]] inline void RequestQuit() { throw QuitRequest{}; }
