#include "stand_in_life.h"

#include <cstdio>

namespace {

LRESULT CALLBACK ClosableProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

HWND MakeWindow(WNDPROC procedure, const wchar_t* className, DWORD extendedStyle, const wchar_t* title,
                DWORD style, int left, int top, int width, int height) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    // When the class name is already registered this call fails, and CreateWindowExW then uses the
    // class registered first, along with that class's procedure.
    RegisterClassW(&windowClass);
    return CreateWindowExW(extendedStyle, className, title, style, left, top, width, height, nullptr, nullptr,
                           windowClass.hInstance, nullptr);
}

bool MakeClosableWindow(const wchar_t* title) {
    return MakeWindow(ClosableProc, L"StandInMain", 0, title, WS_OVERLAPPED, 0, 0, 0, 0) != nullptr;
}

bool WriteReady(const wchar_t* path) {
    FILE* ready = _wfopen(path, L"wb");
    // The file is created, or cut to empty, and closed at once; the result is true only when both
    // the open and the close succeed.
    return ready && std::fclose(ready) == 0;
}
