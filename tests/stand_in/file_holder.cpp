// A test aid that holds a file open as another program would: an image viewer that shares
// reading and writing but not deleting, or a virus scanner that shares nothing for a moment.
//
//   file_holder FILE SHARE HOLD READY
//
// FILE is opened for reading (it must exist) with the sharing SHARE: rw (reading and writing) or
// none. HOLD is until-closed, or how many milliseconds to keep it once a file beside it is made,
// deleted or renamed, as a save does when it begins: so the hold overlaps the save, however late
// the save starts. READY is written once the file is held. The program closes the file and ends
// when the hold is over, or when its hidden window, titled "file holder", is closed.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "stand_in_life.h"

namespace {

constexpr wchar_t kTitle[] = L"file holder";

std::wstring DirectoryOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash + 1);
}

// Handles messages until the window is closed or, where `change` is given, until `holdMs` after
// it is signalled.
void Hold(HANDLE change, DWORD holdMs) {
    DWORD deadline = 0;
    bool changed = false;
    for (;;) {
        const DWORD left = changed ? deadline - GetTickCount() : INFINITE;
        if (changed && static_cast<LONG>(left) <= 0) return;
        const DWORD handles = change != INVALID_HANDLE_VALUE && !changed ? 1 : 0;
        const DWORD woke = MsgWaitForMultipleObjects(handles, &change, FALSE, left, QS_ALLINPUT);
        if (handles && woke == WAIT_OBJECT_0) {
            changed = true;
            deadline = GetTickCount() + holdMs;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) return;
            DispatchMessageW(&message);
        }
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring share = argc == 5 ? argv[2] : L"";
    const std::wstring hold = argc == 5 ? argv[3] : L"";
    const bool untilClosed = hold == L"until-closed";
    if ((share != L"rw" && share != L"none") || (!untilClosed && _wtoi(hold.c_str()) <= 0)) {
        std::fputws(L"usage: file_holder FILE rw|none until-closed|MILLISECONDS READY\n", stderr);
        return 2;
    }
    const DWORD sharing = share == L"rw" ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
    HANDLE file = CreateFileW(argv[1], GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    HANDLE change = untilClosed ? INVALID_HANDLE_VALUE
                                : FindFirstChangeNotificationW(DirectoryOf(argv[1]).c_str(), FALSE,
                                                               FILE_NOTIFY_CHANGE_FILE_NAME);
    if ((!untilClosed && change == INVALID_HANDLE_VALUE) || !MakeClosableWindow(kTitle) || !WriteReady(argv[4])) return 1;

    Hold(change, untilClosed ? 0 : static_cast<DWORD>(_wtoi(hold.c_str())));
    if (change != INVALID_HANDLE_VALUE) FindCloseChangeNotification(change);
    return CloseHandle(file) ? 0 : 1;
}
