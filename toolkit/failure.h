#pragma once

#include <windows.h>

#include <string>

namespace tk {

// The program's name, from its file name without directory and extension.
std::wstring ProgramName();

// The system's own text for an error code, without the line break at its end.
std::wstring SystemErrorText(DWORD error);

// An error box over the program's window; the program goes on.
void ShowError(const std::wstring& message);

// The standard failure path: an error box that says what failed, then the end of the program.
[[noreturn]] void Fail(const std::wstring& message);
[[noreturn]] void FailWithSystemError(const wchar_t* operation, DWORD error);
[[noreturn]] void FailOnException();

}  // namespace tk
