#pragma once

#include <windows.h>

namespace tk {

// A device-dependent bitmap of everything on the screen, all monitors together, for the caller
// to own; nullptr where it cannot be had, with the reason as the system's last error.
HBITMAP CaptureScreen();

}  // namespace tk
