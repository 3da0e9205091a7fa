/*
 * Implements a bordered box that keeps its contents in a top-down 32-bit DIB section selected into
 * a memory DC for its whole life, and paints by copying from it. Create makes the window, then
 * sizes the image to the client area and fills it through a CanvasImage from the face colour and
 * an optional decoded picture. SetDot draws through that CanvasImage and copies only the touched
 * pixels to the screen. Mouse messages become MouseDown, MouseMove and MouseUp events in twips,
 * with the pointer captured between a press and the last release.
 */
#include "picture_box.h"

#include <windowsx.h>

#include "bitmap_pixels.h"
#include "failure.h"
#include "form.h"
#include "picture_decode.h"
#include "units.h"

namespace tk {
namespace {

const wchar_t kPictureBoxClass[] = L"TkPictureBox";
// The three mouse-button flags, checked at a release to see whether any button is still down.
constexpr WPARAM kButtonKeys = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

std::int16_t ButtonsHeld(WPARAM keys) {
    return static_cast<std::int16_t>(((keys & MK_LBUTTON) ? 1 : 0) | ((keys & MK_RBUTTON) ? 2 : 0) |
                                     ((keys & MK_MBUTTON) ? 4 : 0));
}

std::int16_t ShiftState(WPARAM keys) {
    // The key flags of a mouse message carry no alt state, so it is read from the keyboard state,
    // where a negative value means the key is held.
    return static_cast<std::int16_t>(((keys & MK_SHIFT) ? 1 : 0) | ((keys & MK_CONTROL) ? 2 : 0) |
                                     (GetKeyState(VK_MENU) < 0 ? 4 : 0));
}

}  // namespace

PictureBox::~PictureBox() {
    if (memory_) {
        // The bitmap that was in the DC at its creation goes back in first, so the DIB section is
        // no longer selected when it is deleted below.
        SelectObject(memory_, previousBitmap_);
        DeleteDC(memory_);
    }
    if (bitmap_) DeleteObject(bitmap_);
}

void PictureBox::Create(HWND parent, const RECT& place) {
    RegisterOwnClass(kPictureBoxClass, nullptr);
    // WS_EX_CLIENTEDGE gives the sunken border; WS_CLIPCHILDREN keeps the copies from the image
    // off the child controls.
    CreateOwnWindow(kPictureBoxClass, WS_TABSTOP | WS_CLIPCHILDREN, WS_EX_CLIENTEDGE, parent, place);
    penWidth_ = row_.settings.penWidth;
    // The image comes after the window exists, because its size is that of the client area.
    MakeImage();
}

void PictureBox::MakeImage() {
    RECT inside;
    GetClientRect(hwnd_, &inside);
    // Top-down rows of 32 bits match Picture's layout, so the section's bits can be handled as
    // pixel values directly.
    BITMAPINFO info = TopDown32BitFormat(inside.right, inside.bottom);
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap_) FailWithSystemError(L"CreateDIBSection", GetLastError());
    memory_ = CreateCompatibleDC(nullptr);
    // The DC's first bitmap is kept for the destructor to put back.
    previousBitmap_ = SelectObject(memory_, bitmap_);

    const Picture background = row_.settings.picture ? DecodePictureResource(row_.settings.picture) : Picture{};
    const PixelSurface surface{static_cast<std::uint32_t*>(bits), inside.right, inside.bottom};
    // The image is given the section's pixel memory, the face colour in pixel order, and the
    // background picture, which is empty where the row names none.
    image_ = std::make_unique<CanvasImage>(surface, PixelFromColour(GetSysColor(COLOR_BTNFACE)), background);
    // GDI may batch its work, so it is flushed before the bits are touched directly.
    GdiFlush();
}

CanvasImage& PictureBox::DrawingSurface() {
    // Dots and clearing take the failure path on a box without a persistent image.
    if (!row_.settings.persistentImage) Fail(std::wstring(row_.name) + L"：没有可绘图的持久图像");
    return *image_;
}

void PictureBox::SetDot(float x, float y) {
    // The system-colour marker stands for the window text colour.
    const auto colour = row_.settings.foreColour == kSystemColour ? GetSysColor(COLOR_WINDOWTEXT)
                                                                  : row_.settings.foreColour;
    // The returned rectangle is the pixel area the dot covered, kept for LastDotArea and copied to
    // the screen next.
    lastDot_ = DrawingSurface().SetDot(TwipsToPixel(x, kLayoutDpi), TwipsToPixel(y, kLayoutDpi), penWidth_,
                                       PixelFromColour(colour));
    Show(lastDot_);
}

void PictureBox::SetPenWidth(std::int16_t width) { penWidth_ = width; }

void PictureBox::ClearDrawing() {
    DrawingSurface().Clear();
    // No erase is asked for: the whole client area is repainted from the cleared image.
    InvalidateRect(hwnd_, nullptr, FALSE);
}

Picture PictureBox::Image() const {
    // Pending GDI drawing is flushed so the snapshot holds every pixel drawn so far.
    GdiFlush();
    return image_->Snapshot();
}

void PictureBox::Show(const PixelRect& area) {
    if (area.Empty()) return;
    // Only the pixels the dot touched go to the screen, whatever the size of the drawing.
    HDC dc = GetDC(hwnd_);
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, memory_, area.left, area.top,
           SRCCOPY);
    ReleaseDC(hwnd_, dc);
}

void PictureBox::ReportMouse(Event event, std::int16_t button, WPARAM keys, LPARAM position) {
    form_.Raise(*this, event,
                MouseArgs{button, ShiftState(keys), PixelsToTwips(GET_X_LPARAM(position), kLayoutDpi),
                          PixelsToTwips(GET_Y_LPARAM(position), kLayoutDpi)});
}

LRESULT PictureBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // Reporting the background as erased avoids a flash of the class brush, since WM_PAINT
        // covers every pixel from the image.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        const RECT& r = ps.rcPaint;
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, memory_, r.left, r.top, SRCCOPY);
        EndPaint(hwnd_, &ps);
        return 0;
    }
    case WM_PRINTCLIENT: {
        RECT inside;
        GetClientRect(hwnd_, &inside);
        // Here wParam is the DC to draw into, and the whole client area is copied, not just an
        // update region.
        BitBlt(reinterpret_cast<HDC>(wParam), 0, 0, inside.right, inside.bottom, memory_, 0, 0, SRCCOPY);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        if (GetFocus() != hwnd_ && TakesFocus()) SetFocus(hwnd_);
        // Capture makes moves and the release still arrive when the pointer leaves the box.
        SetCapture(hwnd_);
        const std::int16_t button = message == WM_LBUTTONDOWN ? 1 : message == WM_RBUTTONDOWN ? 2 : 4;
        ReportMouse(Event::MouseDown, button, wParam, lParam);
        return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        // At a release wParam lists the buttons still down: with left and right pressed, letting
        // go of left leaves MK_RBUTTON set, so capture stays.
        if (!(wParam & kButtonKeys)) ReleaseCapture();
        const std::int16_t button = message == WM_LBUTTONUP ? 1 : message == WM_RBUTTONUP ? 2 : 4;
        ReportMouse(Event::MouseUp, button, wParam, lParam);
        return 0;
    }
    case WM_MOUSEMOVE:
        // A move reports every button held, so left with middle gives 1 | 4 = 5.
        ReportMouse(Event::MouseMove, ButtonsHeld(wParam), wParam, lParam);
        return 0;
    default:
        return Control::WindowProc(message, wParam, lParam);
    }
}

}  // namespace tk
