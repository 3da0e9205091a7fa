#pragma once

#include <windows.h>

#include <functional>

namespace tk {

// Whether `error` says that a file is held by another program or its change refused: access
// denied or a sharing violation. Such a refusal may last only a moment (a virus scanner reading a
// new file) or stay (a viewer that keeps the file open, a read-only directory).
bool IsRefusal(DWORD error);

// Runs `attempt`, which gives ERROR_SUCCESS or the system's error code, until it ends other than
// in a refusal or about a second has passed since it first began, with a short pause between;
// gives the result of its last run.
DWORD RetryWhileRefused(const std::function<DWORD()>& attempt);

}  // namespace tk
