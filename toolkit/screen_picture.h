#pragma once

#include <windows.h>

namespace tk {

// After a print-screen key event: waits, handling the program's events meanwhile, until the
// system has put a bitmap on the clipboard since it had the sequence number `since`; about a
// second at most. Where the system gives no answer (Wine never does; a system may open a
// snipping tool instead), the screen is taken here and put on the clipboard as the system would
// have put it. Where even that fails, an error box says why and the clipboard is emptied, so
// that an older bitmap is never taken for the screen.
void AwaitScreenPicture(DWORD since);

}  // namespace tk
