#pragma once

#include <windows.h>

namespace tk {

// The picture of the screen that the print-screen key gives, taken the way that fits the system.
// Made at the moment the user asks for it: it notes the clipboard's state and takes a picture of
// the screen itself then, kept in case the system does not answer the key.
class ScreenPicture {
public:
    ScreenPicture();
    ~ScreenPicture();
    ScreenPicture(const ScreenPicture&) = delete;
    ScreenPicture& operator=(const ScreenPicture&) = delete;

    // Sends the print-screen key event given, for the system to answer with its picture on the
    // clipboard; but where the key would open the system's snipping tool (which darkens the
    // screen under its overlay, leaves the clipboard as it was and stays open), sends nothing.
    void SendKey(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInformation);

    // Leaves the screen picture on the clipboard: the system's, where it answers the key within
    // about a second (the program's events are handled meanwhile), else the one taken at the
    // start, put there as the system would have put it. Where that cannot be done, an error box
    // says why and the clipboard is emptied, so that an older bitmap is never taken for the
    // screen.
    void PutOnClipboard();

private:
    void PutOwnPictureOnClipboard();
    void DiscardOwnPicture();

    DWORD clipboardBefore_;
    HBITMAP ownPicture_;
    DWORD captureError_;
    bool keySent_ = false;
};

}  // namespace tk
