#pragma once

// The framework's quit: every open window is asked to close, front-most
// first, with the quitting flag set; when one refuses the quit stops there.
// Otherwise the event loop ends with the exit code. A quit asked for before
// the event loop runs is remembered, so the program ends instead of starting
// the loop.
namespace Application {

// False when a window refused to close.
bool Quit(int exitCode = 0);
bool QuitRequested();
int ExitCode();
// Forgets a quit (a second start in the same process).
void ResetQuit();

}  // namespace Application
