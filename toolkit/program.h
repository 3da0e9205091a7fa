#pragma once

#include <windows.h>

#include "layout.h"

namespace tk {

// The one window of the program, defined by the program itself.
const FormDefinition& MainForm();

// Builds and shows the window, then handles its events until it is closed.
int RunProgram(const FormDefinition& definition);

// The program's window, or nullptr before it exists and after it is closed.
HWND MainWindow();

// Handles the events waiting for the program once, then returns.
void HandlePendingEvents();

// Ends the process at once; no handler runs after it.
[[noreturn]] void EndProgram();

}  // namespace tk
