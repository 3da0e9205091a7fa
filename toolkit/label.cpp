/*
 * A label control of our own class draws its text on the button face colour, or for transparent
 * labels has its container draw the area under it. A press and release of the left button inside
 * it raises its Click event. Mouse capture tracks the press, and pressed_ is cleared whenever
 * capture ends.
 */
#include "label.h"

#include <windowsx.h>

#include "form.h"

namespace tk {
namespace {

const wchar_t kLabelClass[] = L"TkLabel";

}  // namespace

void Label::Create(HWND parent, const RECT& place) {
    RegisterOwnClass(kLabelClass, nullptr);
    CreateOwnWindow(kLabelClass, 0, 0, parent, place);
}

LRESULT Label::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // Reporting the background as erased avoids a flash, since Paint covers the whole client
        // area.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        Paint(dc);
        EndPaint(hwnd_, &ps);
        return 0;
    }
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(hwnd_, message, wParam, lParam);
        // No erase is needed because Paint fills the client area itself.
        InvalidateRect(hwnd_, nullptr, FALSE);
        return result;
    }
    case WM_LBUTTONDOWN:
        pressed_ = true;
        // Capture makes a release outside the label still arrive here.
        SetCapture(hwnd_);
        return 0;
    case WM_LBUTTONUP: {
        const bool wasPressed = pressed_;
        ReleaseCapture();  // clears pressed_ through WM_CAPTURECHANGED
        RECT client;
        GetClientRect(hwnd_, &client);
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // A click needs a press that began here and a release inside the label; signed coordinates
        // make a release to the left fall outside.
        if (wasPressed && PtInRect(&client, at)) form_.Raise(*this, Event::Click);
        return 0;
    }
    case WM_CAPTURECHANGED:
        pressed_ = false;
        return 0;
    default:
        return Control::WindowProc(message, wParam, lParam);
    }
}

void Label::Paint(HDC dc) {
    RECT client;
    GetClientRect(hwnd_, &client);
    if (Transparent()) {
        // Let the container paint what lies under the label.
        HWND parent = GetParent(hwnd_);
        POINT origin{0, 0};
        MapWindowPoints(hwnd_, parent, &origin, 1);
        POINT previous;
        // The viewport moves by the label's offset in its parent, so the parent draws in its own
        // coordinates. For a label at (40,20), the point (40,20) lands at the DC's (0,0).
        SetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
        // PRF_CLIENT asks for the client area only; the parent must answer WM_PRINTCLIENT for
        // anything to appear.
        SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
        return;
    }
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const std::wstring text = Text();
    HGDIOBJ oldFont = SelectObject(dc, form_.Font());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // DT_NOPREFIX shows an ampersand as it is; DT_WORDBREAK wraps within the label's width.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

}  // namespace tk
