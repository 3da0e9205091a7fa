#include "screen_picture.h"

#include <algorithm>

#include "clipboard.h"
#include "failure.h"
#include "program.h"
#include "screen_capture.h"

namespace tk {
namespace {

constexpr DWORD kAnswerTimeMs = 1000;
// A program that does not listen for clipboard changes gets no message for them: look again.
constexpr DWORD kLookAgainMs = 20;

bool SystemAnswered(DWORD since) {
    const DWORD start = GetTickCount();
    while (!ClipboardHasBitmapSince(since)) {
        const DWORD waited = GetTickCount() - start;
        if (waited >= kAnswerTimeMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min(kLookAgainMs, kAnswerTimeMs - waited), QS_ALLINPUT);
        HandlePendingEvents();
    }
    return true;
}

void PutScreenOnClipboard() {
    HBITMAP screen = CaptureScreen();
    const DWORD error = screen ? ReplaceClipboardContents(screen) : GetLastError();
    if (error == ERROR_SUCCESS) return;
    if (screen) DeleteObject(screen);
    ReplaceClipboardContents(nullptr);
    ShowError(L"无法截取屏幕图片。\n\n" + SystemErrorText(error));
}

}  // namespace

void AwaitScreenPicture(DWORD since) {
    if (!SystemAnswered(since)) PutScreenOnClipboard();
}

}  // namespace tk
