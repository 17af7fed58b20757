#pragma once
// The error boundary of the form layer: an error that escapes an event
// handler (a click, a key, a focus change) is caught where the user action
// entered, and shown as a message box with its number and description:
//
//     Run-time error '13':
//
//     Type mismatch
//
// The process goes on and the form stays usable. Code that raises an event
// itself (setting Text raises Change) gets the handler's error back, as the
// original's caller did; only the outermost entry from the user shows it.
#include <QString>
#include <exception>
#include <functional>

namespace ui {

// Runs `action` at the boundary: true when it ended without an error.
bool guarded(const std::function<void()>& action);

// The text the boundary shows for an error.
QString errorMessage(const std::exception& e);

// The message box the boundary shows for the error being handled (use inside a catch block).
void showError(const std::exception& e);

}  // namespace ui
