#include "plain_bitmap.h"

#include <cwchar>

COLORREF ColourFromHex(const wchar_t* rrggbb) {
    const auto rgb = static_cast<COLORREF>(std::wcstoul(rrggbb, nullptr, 16));
    return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

HBITMAP MakePlainBitmap(int width, int height, COLORREF colour) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all{0, 0, width, height};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

bool PutBitmapOnClipboard(HBITMAP bitmap) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    const bool put = SetClipboardData(CF_BITMAP, bitmap) != nullptr;
    CloseClipboard();
    return put;
}

bool PutPlainBitmapOnClipboard(int width, int height, COLORREF colour) {
    return PutBitmapOnClipboard(MakePlainBitmap(width, height, colour));
}
