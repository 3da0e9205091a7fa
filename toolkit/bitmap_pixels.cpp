/*
 * Reads a bitmap handle's pixels into a Picture by asking GDI for a 32-bit top-down copy, which
 * has the same layout as the Picture's pixel vector.
 */
#include "bitmap_pixels.h"

namespace tk {

BITMAPINFO TopDown32BitFormat(int width, int height) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // rows from the top
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    return format;
}

std::optional<Picture> PictureOfBitmap(HBITMAP bitmap, DWORD& error) {
    BITMAP header{};
    if (!GetObjectW(bitmap, sizeof header, &header)) {
        // A failing call may leave no last error, so a fixed code takes its place and the caller
        // gets a nonzero code on this path.
        error = GetLastError() ? GetLastError() : ERROR_INVALID_HANDLE;
        return std::nullopt;
    }
    Picture picture{header.bmWidth, header.bmHeight, {}};
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    BITMAPINFO format = TopDown32BitFormat(picture.width, picture.height);
    // GetDIBits converts the pixels through a device context; the screen's is taken here and
    // released on both outcomes.
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(picture.height), picture.pixels.data(), &format,
                               DIB_RGB_COLORS);
    // The error is read before ReleaseDC, which could change the last error.
    if (rows != picture.height) error = GetLastError() ? GetLastError() : ERROR_INVALID_DATA;
    ReleaseDC(nullptr, screen);
    if (rows != picture.height) return std::nullopt;
    for (auto& pixel : picture.pixels) pixel &= 0x00FFFFFF;  // the fourth byte is no colour
    return picture;
}

}  // namespace tk
