#pragma once

#include <windows.h>

namespace tk {

// The build number of the Windows that runs the program (22000 and up: Windows 11), as the
// system's kernel library tells it; GetVersionEx tells a program without a compatibility
// manifest an older Windows. 0 where it cannot be learned.
DWORD WindowsBuildNumber();

}  // namespace tk
