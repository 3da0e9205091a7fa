#pragma once

#include <windows.h>

namespace tk {

// Sends one key event to the system through user32's keybd_event, which is bound by name on
// first use; later calls reuse the address found then. Not finding it takes the standard
// failure path.
void SendKeyEvent(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInformation);

}  // namespace tk
