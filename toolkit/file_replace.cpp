#include "file_replace.h"

#include <algorithm>

namespace tk {
namespace {

// The directory part of `fileName` with its separator, or nothing for a bare name.
std::wstring DirectoryOf(const std::wstring& fileName) {
    const auto slash = fileName.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : fileName.substr(0, slash + 1);
}

// Creates a new, empty file in `directory` under a name no file there has yet. Gives its handle
// and name, or INVALID_HANDLE_VALUE with the system's error code, such as that of a directory
// that does not allow writing. (GetTempFileName is no help here: under Wine it reports success
// when it could not create its file.)
HANDLE CreateTemporary(const std::wstring& directory, std::wstring& path) {
    const std::wstring stem = directory + L"~sv" + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        path = stem + std::to_wstring(GetTickCount() + attempt) + L".tmp";
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

// Writes all of `bytes` into `file`, flushes and closes it.
DWORD WriteWhole(HANDLE file, const std::vector<std::uint8_t>& bytes) {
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
    std::wstring temporary;
    HANDLE file = CreateTemporary(DirectoryOf(fileName), temporary);
    if (file == INVALID_HANDLE_VALUE) return GetLastError();
    DWORD error = WriteWhole(file, bytes);
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(temporary.c_str(), fileName.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    if (error != ERROR_SUCCESS) DeleteFileW(temporary.c_str());
    return error;
}

}  // namespace tk
