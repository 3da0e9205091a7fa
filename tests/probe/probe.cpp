// A test aid that reads and nudges the windows of a running program from outside it, as a
// screen reader would: their classes, texts, places, stacking and focus. It writes its report
// as JSON to a file, never to a pipe (Wine's own processes would keep a pipe open).
//
//   probe REPORT dump                   every visible top-level window and all its children
//   probe REPORT close TITLE            asks the window to close, as its close box does
//   probe REPORT redraw TITLE           makes the window and its children paint themselves again
//   probe REPORT idle TITLE             waits until the program of that window has handled what it was
//                                       sent and has painted all its windows
//   probe REPORT minimize|restore TITLE
//   probe REPORT put-bitmap W H RRGGBB  puts a plain bitmap of that colour on the clipboard
//   probe REPORT clipboard              the clipboard's sequence number, whether it holds a bitmap and
//                                       the process whose window owns it
//   probe REPORT screen                 the screen's scale (dots per inch), size and work area
//   probe REPORT memory TITLE           the private memory of the process of that window, in bytes
//   probe REPORT thumb-position TITLE ID N
//                                       tells the window that its scroll bar of that control id was set
//                                       to N by its thumb, as the system's scroll bar does when its thumb
//                                       is let go or its "Scroll Here" command is chosen
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "json_writer.h"
#include "plain_bitmap.h"

namespace {

// How long the probe waits for a program to answer or to go idle, as long as the tests wait for what
// programs do: on a slow machine a program busy saving can take seconds to answer. A program that
// has not looked for messages for a few seconds counts as hung, and is not waited for.
constexpr DWORD kPatienceMs = 90000;

std::wstring TextOf(HWND hwnd) {
    wchar_t buffer[4096] = L"";
    DWORD_PTR length = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, sizeof buffer / sizeof *buffer, reinterpret_cast<LPARAM>(buffer),
                        SMTO_ABORTIFHUNG, kPatienceMs, &length);
    return std::wstring(buffer, length);
}

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[256] = L"";
    GetClassNameW(hwnd, name, 256);
    return name;
}

DWORD ProcessOf(HWND hwnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

HWND FocusOf(HWND hwnd) {
    GUITHREADINFO info{sizeof info};
    return GetGUIThreadInfo(GetWindowThreadProcessId(hwnd, nullptr), &info) ? info.hwndFocus : nullptr;
}

void Rect(JsonWriter& json, const char* key, RECT r) {
    json.Key(key);
    json.Begin('[');
    json.Number(r.left);
    json.Number(r.top);
    json.Number(r.right - r.left);
    json.Number(r.bottom - r.top);
    json.End(']');
}

void Describe(JsonWriter& json, HWND hwnd, HWND top, HWND focus, int stackPlace);

void Children(JsonWriter& json, HWND parent, HWND top, HWND focus) {
    json.Key("children");
    json.Begin('[');
    int place = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        Describe(json, child, top, focus, place++);
    }
    json.End(']');
}

// A window: for children, `rect` is relative to the top-level window's client area and
// `stack` is the place among its siblings counted from the top.
void Describe(JsonWriter& json, HWND hwnd, HWND top, HWND focus, int stackPlace) {
    json.Begin('{');
    json.Key("handle");
    json.Number(static_cast<long long>(reinterpret_cast<UINT_PTR>(hwnd)));
    json.Key("class");
    json.String(ClassOf(hwnd));
    json.Key("text");
    json.String(TextOf(hwnd));
    json.Key("id");
    json.Number(GetWindowLongPtrW(hwnd, GWLP_ID));
    json.Key("style");
    json.Number(static_cast<long long>(static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE))));
    json.Key("exstyle");
    json.Number(static_cast<long long>(static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE))));
    json.Key("visible");
    json.Bool(IsWindowVisible(hwnd));
    json.Key("enabled");
    json.Bool(IsWindowEnabled(hwnd));
    json.Key("focus");
    json.Bool(hwnd == focus);
    json.Key("stack");
    json.Number(stackPlace);

    RECT window;
    GetWindowRect(hwnd, &window);
    RECT client;
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    if (hwnd == top) {
        json.Key("pid");
        json.Number(ProcessOf(hwnd));
        // Keys go to the foreground window; a box shown just now may not have become it yet.
        json.Key("foreground");
        json.Bool(hwnd == GetForegroundWindow());
        // The X window that Wine shows the window in, which Wine keeps as a property of the window;
        // under Wine's desktop, keys reach a program through X windows (0 where there is none).
        json.Key("xwindow");
        json.Number(static_cast<long long>(reinterpret_cast<UINT_PTR>(GetPropW(hwnd, L"__wine_x11_whole_window"))));
        Rect(json, "window", window);
        Rect(json, "client", client);
    } else {
        POINT origin{0, 0};
        ClientToScreen(top, &origin);
        OffsetRect(&window, -origin.x, -origin.y);
        OffsetRect(&client, -origin.x, -origin.y);
        Rect(json, "rect", window);
        Rect(json, "inner", client);
    }
    if (ClassOf(hwnd) == L"ScrollBar") {
        SCROLLINFO info{sizeof info, SIF_ALL};
        GetScrollInfo(hwnd, SB_CTL, &info);
        json.Key("scroll");
        json.Begin('[');
        json.Number(info.nMin);
        json.Number(info.nMax);
        json.Number(info.nPos);
        json.End(']');
    }
    Children(json, hwnd, top, focus);
    json.End('}');
}

BOOL CALLBACK AddTopLevel(HWND hwnd, LPARAM list) {
    if (IsWindowVisible(hwnd)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

// The visible top-level windows, from the top of the stack down.
std::vector<HWND> ShownTopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(AddTopLevel, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string Dump() {
    JsonWriter json;
    json.Begin('[');
    int place = 0;
    for (HWND hwnd : ShownTopLevelWindows()) Describe(json, hwnd, hwnd, FocusOf(hwnd), place++);
    json.End(']');
    return json.Text();
}

HWND Find(const wchar_t* title) {
    HWND hwnd = FindWindowW(nullptr, title);
    if (!hwnd) {
        std::fwprintf(stderr, L"no window titled %ls\n", title);
        std::exit(1);
    }
    return hwnd;
}

std::string Clipboard() {
    JsonWriter json;
    json.Begin('{');
    json.Key("sequence");
    json.Number(GetClipboardSequenceNumber());
    json.Key("bitmap");
    json.Bool(IsClipboardFormatAvailable(CF_BITMAP));
    // The process whose window owns what the clipboard holds; 0 where no window does.
    HWND owner = GetClipboardOwner();
    json.Key("owner");
    json.Number(owner ? ProcessOf(owner) : 0);
    json.End('}');
    return json.Text();
}

std::string Screen() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    JsonWriter json;
    json.Begin('{');
    json.Key("dpi");
    json.Number(dpi);
    Rect(json, "size", RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    Rect(json, "work", workArea);
    json.End('}');
    return json.Text();
}

std::string Memory(HWND hwnd) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ProcessOf(hwnd));
    PROCESS_MEMORY_COUNTERS counters{};
    const bool read = process && GetProcessMemoryInfo(process, &counters, sizeof counters);
    if (process) CloseHandle(process);
    if (!read) return std::string();
    JsonWriter json;
    json.Begin('{');
    json.Key("private");
    json.Number(counters.PagefileUsage);
    json.End('}');
    return json.Text();
}

// Whether the thread of the window has handled every message sent to it before this one: a message
// sent to another thread is handled only where that thread looks for messages, between handlers.
bool HandledSoFar(HWND hwnd) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, &ignored) != 0;
}

BOOL CALLBACK FindUnpainted(HWND hwnd, LPARAM unpainted) {
    if (!GetUpdateRect(hwnd, nullptr, FALSE)) return TRUE;
    *reinterpret_cast<bool*>(unpainted) = true;
    return FALSE;
}

// Whether no shown window of the process, top-level or child, holds a part still to be painted.
bool AllPainted(DWORD pid) {
    bool unpainted = false;
    for (HWND window : ShownTopLevelWindows()) {
        if (ProcessOf(window) != pid) continue;
        FindUnpainted(window, reinterpret_cast<LPARAM>(&unpainted));
        if (!unpainted) EnumChildWindows(window, FindUnpainted, reinterpret_cast<LPARAM>(&unpainted));
        if (unpainted) return false;
    }
    return true;
}

// The program is idle once it has handled what it was sent and nothing is left to paint. A window
// is painted only when its thread finds no other message, and a handler that began painting before
// the look has ended once the thread handles the next message sent to it.
std::string Idle(HWND hwnd) {
    const DWORD pid = ProcessOf(hwnd);
    const DWORD start = GetTickCount();
    while (!HandledSoFar(hwnd) || !AllPainted(pid)) {
        if (GetTickCount() - start > kPatienceMs) return std::string();
        Sleep(20);
    }
    return HandledSoFar(hwnd) ? "{\"ok\":true}" : std::string();
}

BOOL CALLBACK MatchId(HWND hwnd, LPARAM found) {
    auto* wanted = reinterpret_cast<std::pair<int, HWND>*>(found);
    if (GetDlgCtrlID(hwnd) != wanted->first) return TRUE;
    wanted->second = hwnd;
    return FALSE;
}

// The control of that id anywhere inside the window, or nullptr.
HWND ControlWithId(HWND window, int id) {
    std::pair<int, HWND> found{id, nullptr};
    EnumChildWindows(window, MatchId, reinterpret_cast<LPARAM>(&found));
    return found.second;
}

std::string ThumbPosition(HWND window, int id, int position) {
    HWND bar = ControlWithId(window, id);
    if (!bar) return std::string();
    const WPARAM request = MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(position));
    SendMessageW(GetParent(bar), WM_HSCROLL, request, reinterpret_cast<LPARAM>(bar));
    SendMessageW(GetParent(bar), WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(bar));
    return "{\"ok\":true}";
}

std::string Run(int argc, wchar_t** argv) {
    const std::wstring command = argv[2];
    if (command == L"dump") return Dump();
    if (command == L"clipboard") return Clipboard();
    if (command == L"screen") return Screen();
    if (command == L"put-bitmap" && argc == 6) {
        const bool put = PutPlainBitmapOnClipboard(_wtoi(argv[3]), _wtoi(argv[4]), ColourFromHex(argv[5]));
        return put ? Clipboard() : std::string();
    }
    if (command == L"thumb-position" && argc == 6) return ThumbPosition(Find(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]));
    if (argc != 4) return std::string();
    HWND hwnd = Find(argv[3]);
    if (command == L"memory") return Memory(hwnd);
    if (command == L"idle") return Idle(hwnd);
    if (command == L"close") {
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
    } else if (command == L"redraw") {
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    } else if (command == L"minimize") {
        ShowWindowAsync(hwnd, SW_MINIMIZE);
    } else if (command == L"restore") {
        ShowWindowAsync(hwnd, SW_RESTORE);
    } else {
        return std::string();
    }
    return "{\"ok\":true}";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fputws(L"usage: probe REPORT dump|close|redraw|idle|minimize|restore|put-bitmap|clipboard|screen|memory|"
                    L"thumb-position ...\n",
                    stderr);
        return 2;
    }
    const std::string report = Run(argc, argv);
    if (report.empty()) return 1;
    FILE* out = _wfopen(argv[1], L"wb");
    if (!out) return 1;
    std::fwrite(report.data(), 1, report.size(), out);
    return std::fclose(out) == 0 ? 0 : 1;
}
