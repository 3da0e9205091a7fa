/*
 * Shows a modal box over the program's window, or on its own once that window is gone; a zero
 * answer means the call failed and takes the failure path.
 */
#include "message_box.h"

#include "failure.h"
#include "program.h"

namespace tk {

int ShowMessage(const std::wstring& text, UINT style, const std::wstring& caption) {
    const int answer = MessageBoxW(MainWindow(), text.c_str(), caption.c_str(), style);
    if (answer == 0) FailWithSystemError(L"MessageBox", GetLastError());
    return answer;
}

}  // namespace tk
