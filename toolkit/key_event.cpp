#include "key_event.h"

#include "failure.h"

namespace tk {
namespace {

using KeyEventFunction = void(WINAPI*)(BYTE, BYTE, DWORD, ULONG_PTR);

KeyEventFunction BindKeyEvent() {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32) FailWithSystemError(L"GetModuleHandle(user32.dll)", GetLastError());
    const FARPROC found = GetProcAddress(user32, "keybd_event");
    if (!found) FailWithSystemError(L"GetProcAddress(keybd_event)", GetLastError());
    // Through the generic function type, which the compiler accepts for any function pointer.
    return reinterpret_cast<KeyEventFunction>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

void SendKeyEvent(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInformation) {
    static const KeyEventFunction keyEvent = BindKeyEvent();
    keyEvent(virtualKey, scanCode, flags, extraInformation);
}

}  // namespace tk
