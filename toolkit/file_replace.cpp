#include "file_replace.h"

#include <algorithm>

namespace tk {
namespace {

std::wstring DirectoryOf(const std::wstring& fileName) {
    const auto slash = fileName.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : fileName.substr(0, slash + 1);
}

DWORD WriteWhole(const wchar_t* path, const std::vector<std::uint8_t>& bytes) {
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError();
    DWORD error = ERROR_SUCCESS;
    size_t done = 0;
    while (done < bytes.size() && error == ERROR_SUCCESS) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            error = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
        }
        done += written;
    }
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file)) error = GetLastError();
    if (!CloseHandle(file) && error == ERROR_SUCCESS) error = GetLastError();
    return error;
}

}  // namespace

DWORD ReplaceFileContents(const std::wstring& fileName, const std::vector<std::uint8_t>& bytes) {
    wchar_t temporary[MAX_PATH];
    if (!GetTempFileNameW(DirectoryOf(fileName).c_str(), L"~sv", 0, temporary)) return GetLastError();
    DWORD error = WriteWhole(temporary, bytes);
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(temporary, fileName.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    if (error != ERROR_SUCCESS) DeleteFileW(temporary);
    return error;
}

}  // namespace tk
