/*
 * Child windows of a form are wrapped here, with each Control found again from its window handle
 * through a window property. Windows of system classes are attached only after CreateWindowEx
 * returns. Windows of our own classes get the Control as creation data and attach at WM_NCCREATE,
 * so their messages reach the virtual WindowProc from the start. Containers pass WM_COMMAND,
 * WM_HSCROLL and WM_DRAWITEM through RouteFromChild to the virtual handlers of the child that sent
 * them.
 */
#include "control.h"

#include "failure.h"
#include "form.h"

namespace tk {
namespace {

// The property under which every attached window keeps its Control pointer: Attach sets it, From
// reads it, and WM_NCDESTROY removes it.
const wchar_t kControlProperty[] = L"tk.control";

}  // namespace

bool Control::TakesFocus() const {
    // All three must hold: the tab-stop style, visible and enabled; Form's tab order is built from
    // this.
    return (GetWindowLongW(hwnd_, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(hwnd_) && IsWindowEnabled(hwnd_);
}

std::wstring Control::Text() const {
    // The buffer has one extra slot because GetWindowTextW counts the terminating null in its
    // size; the string is then cut to the count actually copied. For "OK", the length is 2, the
    // buffer is 3, 2 are copied and the result is resized to 2.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Control::SetText(const std::wstring& text) {
    if (!SetWindowTextW(hwnd_, text.c_str())) FailWithSystemError(L"SetWindowText", GetLastError());
}

// A null handle gives nullptr at once; any window without the property, such as one not made by a
// Control, gives nullptr too.
Control* Control::From(HWND hwnd) {
    return hwnd ? static_cast<Control*>(GetPropW(hwnd, kControlProperty)) : nullptr;
}

void Control::CreateSystemWindow(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent,
                                 const RECT& place) {
    // Messages that the system sends during CreateWindowEx come before Attach, so this Control
    // does not see them.
    Attach(MakeWindow(windowClass, style, exStyle, parent, place, nullptr));
}

// Windows of our own classes attach themselves when they are made, before their first message.
void Control::CreateOwnWindow(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent,
                              const RECT& place) {
    // The result is not used because OwnWindowProc has already stored the handle through Attach at
    // WM_NCCREATE.
    MakeWindow(windowClass, style, exStyle, parent, place, this);
}

HWND Control::MakeWindow(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent, const RECT& place,
                         void* creationData) {
    // Every control is a visible child that clips its siblings, captioned with its row's text; its
    // ID is the form's number for the row, so notifications carry it. A failure ends the program.
    HWND hwnd = CreateWindowExW(exStyle, windowClass, row_.text, style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(form_.IdOf(row_))),
                                GetModuleHandleW(nullptr), creationData);
    if (!hwnd) FailWithSystemError(L"CreateWindowEx", GetLastError());
    return hwnd;
}

void Control::Attach(HWND hwnd) {
    hwnd_ = hwnd;
    SetPropW(hwnd, kControlProperty, this);
    // FALSE sets the form's font without redrawing now.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(form_.Font()), FALSE);
}

LRESULT Control::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // Own-class containers, such as frames, route their children's notifications before any other
    // handling.
    if (RouteFromChild(message, wParam, lParam, result)) return result;
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Control::RegisterOwnClass(const wchar_t* windowClass, HBRUSH background) {
    WNDCLASSEXW existing{sizeof existing};
    // An already registered class returns at once, so each kind can call this on every Create.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), windowClass, &existing)) return;
    WNDCLASSEXW wc{sizeof wc};
    wc.lpfnWndProc = OwnWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = windowClass;
    if (!RegisterClassExW(&wc)) FailWithSystemError(L"RegisterClassEx", GetLastError());
}

bool Control::RouteFromChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        // For control notifications lParam is the child's handle; for menus and accelerators it is
        // null, From gives nullptr, and the message is left unhandled.
        if (Control* child = From(reinterpret_cast<HWND>(lParam))) {
            child->OnCommand(HIWORD(wParam));
            result = 0;
            return true;
        }
        return false;
    case WM_HSCROLL:
        if (Control* child = From(reinterpret_cast<HWND>(lParam))) {
            // LOWORD is the scroll request; HIWORD is read as a signed 16-bit position.
            child->OnScroll(LOWORD(wParam), static_cast<std::int16_t>(HIWORD(wParam)));
            result = 0;
            return true;
        }
        return false;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        Control* child = From(item->hwndItem);
        // TRUE tells the system the item was drawn; a false from the child leaves the default
        // drawing.
        if (child && child->OnDrawItem(*item)) {
            result = TRUE;
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

LRESULT CALLBACK Control::OwnWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Control*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->Attach(hwnd);
    }
    Control* self = From(hwnd);
    // Messages that arrive before WM_NCCREATE have no Control yet and get default handling.
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Removing the property stops From from finding this Control for the dying handle.
        RemovePropW(hwnd, kControlProperty);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    // No exception may unwind through the system's frames.
    try {
        return self->WindowProc(message, wParam, lParam);
    } catch (...) {
        // FailOnException ends the process, so nothing is returned here.
        FailOnException();
    }
}

}  // namespace tk
