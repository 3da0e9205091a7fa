/*
 * Failures are reported here in one way: the system's text for an error code, an error box owned
 * by the main window and titled with the program's name, and for fatal cases an exit with code 1.
 * FailOnException rethrows the exception in flight so it can be sorted into a memory failure or an
 * internal error.
 */
#include "failure.h"

#include <new>

#include "program.h"

namespace tk {

std::wstring ProgramName() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path, length);
    // Where there is no separator, npos + 1 wraps to 0 and nothing is erased. For example,
    // "C:\\app\\viewer.exe" becomes "viewer.exe", then "viewer".
    name.erase(0, name.find_last_of(L"\\/") + 1);
    if (const auto dot = name.find_last_of(L'.'); dot != std::wstring::npos) name.erase(dot);
    return name;
}

std::wstring SystemErrorText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // A length of 0 means the system has no text for the code, so the number itself is shown.
    std::wstring text = length ? std::wstring(buffer, length) : L"错误代码 " + std::to_wstring(error);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
    return text;
}

void ShowError(const std::wstring& message) {
    MessageBoxW(MainWindow(), message.c_str(), ProgramName().c_str(), MB_OK | MB_ICONERROR);
}

void Fail(const std::wstring& message) {
    ShowError(message + L"\n\n程序将结束。");
    ExitProcess(1);
}

void FailWithSystemError(const wchar_t* operation, DWORD error) {
    Fail(std::wstring(operation) + L"：" + SystemErrorText(error));
}

void FailOnException() {
    try {
        // A bare rethrow is valid only while an exception is being handled, so this is only called
        // from inside a catch.
        throw;
    } catch (const std::bad_alloc&) {
        FailWithSystemError(L"内存分配", ERROR_NOT_ENOUGH_MEMORY);
    } catch (...) {
        Fail(L"程序内部错误");
    }
}

}  // namespace tk
