#pragma once

#include <windows.h>

#include <string>

namespace tk {

// A modal message box over the program's window; returns the button that closed it.
int ShowMessage(const std::wstring& text, UINT style, const std::wstring& caption);

}  // namespace tk
