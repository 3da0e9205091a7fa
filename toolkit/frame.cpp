/*
 * A container control of our own class paints an etched border with its caption on top. It takes
 * its children's notifications through Control::WindowProc, and repaints the whole frame when its
 * text changes.
 */
#include "frame.h"

#include "form.h"

namespace tk {
namespace {

const wchar_t kFrameClass[] = L"TkFrame";
constexpr int kCaptionIndent = 8;  // pixels from the frame's left edge to its caption

}  // namespace

void Frame::Create(HWND parent, const RECT& place) {
    // The background brush is used by default erasing, which lies under the border and caption
    // Paint draws.
    RegisterOwnClass(kFrameClass, GetSysColorBrush(COLOR_BTNFACE));
    // WS_EX_CONTROLPARENT lets dialog navigation reach the frame's children; WS_CLIPCHILDREN keeps
    // painting off them.
    CreateOwnWindow(kFrameClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent, place);
}

LRESULT Frame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        Paint(dc);
        EndPaint(hwnd_, &ps);
        return 0;
    }
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(hwnd_, message, wParam, lParam);
        // Erasing is needed because a shorter caption must not leave the old text showing.
        InvalidateRect(hwnd_, nullptr, TRUE);
        return result;
    }
    default:
        return Control::WindowProc(message, wParam, lParam);
    }
}

void Frame::Paint(HDC dc) {
    RECT box;
    GetClientRect(hwnd_, &box);
    HGDIOBJ oldFont = SelectObject(dc, form_.Font());
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);

    RECT border = box;
    // The top edge sits at half the text height, so the line runs through the caption's middle; a
    // height of 12 puts it at 6.
    border.top = metrics.tmHeight / 2;
    DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);

    const std::wstring caption = Text();
    if (!caption.empty()) {
        SIZE extent;
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        // Two pixels of margin on each side blank out the etched line behind the caption.
        const RECT gap{kCaptionIndent - 2, 0, kCaptionIndent + extent.cx + 2, metrics.tmHeight};
        FillRect(dc, &gap, GetSysColorBrush(COLOR_BTNFACE));
        const auto colour = row_.settings.foreColour;
        // kSystemColour selects the system's button text colour.
        SetTextColor(dc, colour == kSystemColour ? GetSysColor(COLOR_BTNTEXT) : colour);
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, kCaptionIndent, 0, caption.c_str(), static_cast<int>(caption.size()));
    }
    SelectObject(dc, oldFont);
}

}  // namespace tk
