#pragma once

#include <exception>
#include <functional>

// Failures that reach the framework from an event handler, a timer or a menu
// command stop here: Qt's event loop must never be unwound by an exception.
// The application installs its own handler; the default one shows the
// failure's number and message through the prompt seam.
namespace Unhandled {

using Handler = std::function<void(std::exception_ptr)>;

// Installs the handler for the whole program; returns the one it replaces.
Handler SetHandler(Handler handler);
void Report(std::exception_ptr error);

// Runs an action and hands any failure to the handler.
template <typename Action>
void Guard(Action&& action) {
  try {
    action();
  } catch (...) {
    Report(std::current_exception());
  }
}

}  // namespace Unhandled
