#include "clipboard.h"

#include <string>

#include "bitmap_pixels.h"
#include "failure.h"

namespace tk {
namespace {

// Another program may hold the clipboard open for a moment; it is asked again for that long.
constexpr int kOpenAttempts = 50;
constexpr DWORD kOpenRetryMs = 10;

// A hidden window of the toolkit's own that holds the clipboard open, rather than the program's
// window: the user may close that while a send still reads and fills the clipboard, and what is
// put there without an open window does not stay.
HWND ClipboardWindow() {
    static const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                               GetModuleHandleW(nullptr), nullptr);
    return window;
}

// The clipboard, open while this lives.
class OpenedClipboard {
public:
    OpenedClipboard() {
        for (int attempt = 0; attempt < kOpenAttempts && !open_; ++attempt) {
            if (attempt > 0) Sleep(kOpenRetryMs);
            open_ = OpenClipboard(ClipboardWindow()) != FALSE;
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
    auto picture = PictureOfBitmap(bitmap, error);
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
