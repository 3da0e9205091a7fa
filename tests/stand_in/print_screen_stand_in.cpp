// A test aid that plays the system's part in answering the print-screen key, which Wine does not
// play: a low-level keyboard hook sees every key event that any program sends, writes each to a
// log, and on a key-down of print screen does what its mode says.
//
//   print_screen_stand_in LOG READY answer W H RRGGBB      puts a plain bitmap on the clipboard,
//                                                          as the system puts its screen picture
//   print_screen_stand_in LOG READY cover X Y W H RRGGBB   shows a plain window there, changing the
//                                                          screen, and puts nothing on the clipboard
//   print_screen_stand_in LOG READY listen                 only writes the log
//   print_screen_stand_in LOG READY close TITLE            asks the window of that title to close,
//                                                          as a click on its close box does
//   print_screen_stand_in LOG READY close-and-answer TITLE W H RRGGBB
//                                                          both: closes the window, then answers
//
// Each log line is one key event: keydown, keyup, syskeydown or syskeyup, then the virtual-key
// code, the scan code and the flags, in decimal. READY is written once the hook is in place.
// The program runs until its hidden window, titled "print screen stand-in", is closed.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "plain_bitmap.h"
#include "stand_in_life.h"

namespace {

constexpr wchar_t kTitle[] = L"print screen stand-in";

struct Settings {
    std::wstring mode;
    std::wstring closeTitle;
    int left = 0, top = 0, width = 0, height = 0;
    COLORREF colour = 0;
};

Settings settings;
FILE* logFile = nullptr;
// The answer, made before the hook is in place: the program that sends the key waits only so long
// for the system's picture, and on a slow machine making a large one can take longer than that.
HBITMAP answer = nullptr;

bool Answers() { return settings.mode == L"answer" || settings.mode == L"close-and-answer"; }

HBITMAP MakeAnswer() { return MakePlainBitmap(settings.width, settings.height, settings.colour); }

const char* MessageName(WPARAM message) {
    switch (message) {
        case WM_KEYDOWN: return "keydown";
        case WM_KEYUP: return "keyup";
        case WM_SYSKEYDOWN: return "syskeydown";
        case WM_SYSKEYUP: return "syskeyup";
        default: return "other";
    }
}

LRESULT CALLBACK CoverProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) {
        RECT all;
        GetClientRect(hwnd, &all);
        HBRUSH brush = CreateSolidBrush(settings.colour);
        FillRect(reinterpret_cast<HDC>(wParam), &all, brush);
        DeleteObject(brush);
        return 1;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A window above all others that takes neither the focus nor the pointer's clicks, painted before
// the hook returns, so that the screen has changed before the program that sent the key goes on.
void ShowCover() {
    HWND cover = MakeWindow(CoverProc, L"StandInCover",
                            WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT, L"", WS_POPUP,
                            settings.left, settings.top, settings.width, settings.height);
    ShowWindow(cover, SW_SHOWNOACTIVATE);
    UpdateWindow(cover);
    GdiFlush();
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM message, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        std::fprintf(logFile, "%s %lu %lu %lu\n", MessageName(message), key->vkCode, key->scanCode, key->flags);
        std::fflush(logFile);
        if (message == WM_KEYDOWN && key->vkCode == VK_SNAPSHOT) {
            if (!settings.closeTitle.empty()) {
                PostMessageW(FindWindowW(nullptr, settings.closeTitle.c_str()), WM_CLOSE, 0, 0);
            }
            if (Answers()) {
                PutBitmapOnClipboard(answer);
                answer = MakeAnswer();  // for a next key
            }
            if (settings.mode == L"cover") ShowCover();
        }
    }
    return CallNextHookEx(nullptr, code, message, lParam);
}

bool ReadAnswer(wchar_t** size) {
    settings.width = _wtoi(size[0]);
    settings.height = _wtoi(size[1]);
    settings.colour = ColourFromHex(size[2]);
    return true;
}

bool ReadSettings(int argc, wchar_t** argv) {
    settings.mode = argv[3];
    if (settings.mode == L"listen") return argc == 4;
    if (settings.mode == L"answer" && argc == 7) return ReadAnswer(argv + 4);
    if (settings.mode == L"close" && argc == 5) {
        settings.closeTitle = argv[4];
        return true;
    }
    if (settings.mode == L"close-and-answer" && argc == 8) {
        settings.closeTitle = argv[4];
        return ReadAnswer(argv + 5);
    }
    if (settings.mode == L"cover" && argc == 9) {
        settings.left = _wtoi(argv[4]);
        settings.top = _wtoi(argv[5]);
        settings.width = _wtoi(argv[6]);
        settings.height = _wtoi(argv[7]);
        settings.colour = ColourFromHex(argv[8]);
        return true;
    }
    return false;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4 || !ReadSettings(argc, argv)) {
        std::fputws(L"usage: print_screen_stand_in LOG READY answer W H RRGGBB | cover X Y W H RRGGBB | listen | "
                    L"close TITLE | close-and-answer TITLE W H RRGGBB\n",
                    stderr);
        return 2;
    }
    logFile = _wfopen(argv[1], L"wb");
    if (!logFile || !MakeClosableWindow(kTitle)) return 1;
    if (Answers()) answer = MakeAnswer();
    HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHook, GetModuleHandleW(nullptr), 0);
    if (!hook || !WriteReady(argv[2])) return 1;

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    UnhookWindowsHookEx(hook);
    return std::fclose(logFile) == 0 ? 0 : 1;
}
