/*
 * Copies the whole virtual screen, every monitor, into a new bitmap compatible with the screen's
 * DC, falling back to the primary screen's size where the virtual metrics are missing. Each DC it
 * opens is released before it returns, and the bitmap leaves only after a successful copy, owned
 * by the caller.
 */
#include "screen_capture.h"

namespace tk {

HBITMAP CaptureScreen() {
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width <= 0 || height <= 0) {  // a system without the virtual screen's metrics
        left = top = 0;
        width = GetSystemMetrics(SM_CXSCREEN);
        height = GetSystemMetrics(SM_CYSCREEN);
    }

    HDC screen = GetDC(nullptr);
    if (!screen) return nullptr;
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HDC memory = bitmap ? CreateCompatibleDC(screen) : nullptr;
    bool copied = false;
    if (memory) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        // CAPTUREBLT takes layered windows too, as the system's own screen picture does.
        copied = BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY | CAPTUREBLT) != FALSE;
        // The bitmap is taken out of the memory DC so the caller gets it unselected.
        SelectObject(memory, previous);
    }
    // The error is read before the cleanup calls, which may change it.
    const DWORD error = GetLastError();
    if (memory) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (copied) return bitmap;
    if (bitmap) DeleteObject(bitmap);
    // A failure that left no code is reported as lack of memory, so the caller still gets a
    // reason.
    SetLastError(error ? error : ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
}

}  // namespace tk
