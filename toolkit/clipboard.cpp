#include "clipboard.h"

#include <string>

#include "failure.h"
#include "program.h"

namespace tk {
namespace {

// Another program may hold the clipboard open for a moment; it is asked again for that long.
constexpr int kOpenAttempts = 50;
constexpr DWORD kOpenRetryMs = 10;

// The clipboard, open while this lives.
class OpenedClipboard {
public:
    OpenedClipboard() {
        for (int attempt = 0; attempt < kOpenAttempts && !open_; ++attempt) {
            if (attempt > 0) Sleep(kOpenRetryMs);
            open_ = OpenClipboard(MainWindow()) != FALSE;
            if (!open_) error_ = GetLastError();
        }
    }
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    bool Open() const { return open_; }
    DWORD Error() const { return error_ ? error_ : ERROR_ACCESS_DENIED; }

private:
    bool open_ = false;
    DWORD error_ = ERROR_SUCCESS;
};

// The pixels of a device-dependent bitmap, as 32-bit rows from the top.
std::optional<Picture> PictureOf(HBITMAP bitmap, DWORD& error) {
    BITMAP header{};
    if (!GetObjectW(bitmap, sizeof header, &header)) {
        error = GetLastError() ? GetLastError() : ERROR_INVALID_HANDLE;
        return std::nullopt;
    }
    Picture picture{header.bmWidth, header.bmHeight, {}};
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = picture.width;
    format.bmiHeader.biHeight = -picture.height;  // rows from the top
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(picture.height), picture.pixels.data(), &format,
                               DIB_RGB_COLORS);
    if (rows != picture.height) error = GetLastError() ? GetLastError() : ERROR_INVALID_DATA;
    ReleaseDC(nullptr, screen);
    if (rows != picture.height) return std::nullopt;
    for (auto& pixel : picture.pixels) pixel &= 0x00FFFFFF;  // the fourth byte is no colour
    return picture;
}

}  // namespace

DWORD ClipboardSequenceNumber() { return GetClipboardSequenceNumber(); }

bool ClipboardHasBitmapSince(DWORD since) {
    return GetClipboardSequenceNumber() != since && IsClipboardFormatAvailable(CF_BITMAP);
}

std::optional<Picture> ReadClipboardPicture(UINT format) {
    if (format != CF_BITMAP) {
        ShowError(L"剪贴板格式 " + std::to_wstring(format) + L" 不能作为图片读取。");
        return std::nullopt;
    }
    OpenedClipboard clipboard;
    if (!clipboard.Open()) {
        ShowError(L"无法打开剪贴板。\n\n" + SystemErrorText(clipboard.Error()));
        return std::nullopt;
    }
    auto* bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    if (!bitmap) {
        ShowError(L"剪贴板上没有位图，无法取得屏幕图片。");
        return std::nullopt;
    }
    DWORD error = ERROR_SUCCESS;
    auto picture = PictureOf(bitmap, error);
    if (!picture) ShowError(L"无法读取剪贴板上的位图。\n\n" + SystemErrorText(error));
    return picture;
}

DWORD ReplaceClipboardContents(HBITMAP bitmap) {
    OpenedClipboard clipboard;
    if (!clipboard.Open()) return clipboard.Error();
    if (!EmptyClipboard()) return GetLastError();
    if (bitmap && !SetClipboardData(CF_BITMAP, bitmap)) return GetLastError();
    return ERROR_SUCCESS;
}

}  // namespace tk
