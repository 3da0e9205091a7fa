/*
 * Gets the screen picture onto the clipboard: construction notes the clipboard's sequence number
 * and captures the screen itself, SendKey may send the print-screen key, and PutOnClipboard then
 * waits for the system's bitmap or falls back to the captured one. The own bitmap is deleted
 * unless the clipboard took it.
 */
#include "screen_picture.h"

#include <algorithm>

#include "clipboard.h"
#include "failure.h"
#include "key_event.h"
#include "program.h"
#include "screen_capture.h"
#include "snipping_tool.h"

namespace tk {
namespace {

constexpr DWORD kAnswerTimeMs = 1000;
// A program that does not listen for clipboard changes gets no message for them: look again.
constexpr DWORD kLookAgainMs = 20;

// Polls until a bitmap has reached the clipboard after `since`, handling the program's events
// between looks, and gives up after a second.
bool SystemAnswered(DWORD since) {
    const DWORD start = GetTickCount();
    while (!ClipboardHasBitmapSince(since)) {
        const DWORD waited = GetTickCount() - start;
        if (waited >= kAnswerTimeMs) return false;
        // The wait is cut to the time left: after 990 ms it is 10 ms rather than 20, and input
        // wakes it early.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min(kLookAgainMs, kAnswerTimeMs - waited), QS_ALLINPUT);
        HandlePendingEvents();
    }
    return true;
}

}  // namespace

// Members start in declaration order, so the clipboard is noted before the capture and
// GetLastError is read right after CaptureScreen.
ScreenPicture::ScreenPicture()
    : clipboardBefore_(ClipboardSequenceNumber()), ownPicture_(CaptureScreen()),
      captureError_(ownPicture_ ? ERROR_SUCCESS : GetLastError()) {}

ScreenPicture::~ScreenPicture() { DiscardOwnPicture(); }

void ScreenPicture::SendKey(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInformation) {
    if (PrintScreenKeyOpensSnippingTool()) return;
    SendKeyEvent(virtualKey, scanCode, flags, extraInformation);
    keySent_ = true;
}

void ScreenPicture::PutOnClipboard() {
    // Where no key was sent, as with the snipping tool, the own picture is used at once without
    // waiting.
    if (!keySent_ || !SystemAnswered(clipboardBefore_)) PutOwnPictureOnClipboard();
    DiscardOwnPicture();
}

void ScreenPicture::PutOwnPictureOnClipboard() {
    const DWORD error = ownPicture_ ? ReplaceClipboardContents(ownPicture_) : captureError_;
    if (error == ERROR_SUCCESS) {
        ownPicture_ = nullptr;  // the clipboard's now
        return;
    }
    ReplaceClipboardContents(nullptr);
    ShowError(L"无法截取屏幕图片。\n\n" + SystemErrorText(error));
}

void ScreenPicture::DiscardOwnPicture() {
    if (ownPicture_) DeleteObject(ownPicture_);
    ownPicture_ = nullptr;
}

}  // namespace tk
