#include "temporary_file.h"

#include "file_write.h"
#include "refusal_retry.h"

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
HANDLE CreateUnique(const std::wstring& directory, std::wstring& path) {
    const std::wstring stem = directory + L"~sv" + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        path = stem + std::to_wstring(GetTickCount() + attempt) + L".tmp";
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::wstring& fileName, const std::vector<std::uint8_t>& bytes) {
    HANDLE file = CreateUnique(DirectoryOf(fileName), path_);
    if (file == INVALID_HANDLE_VALUE) {
        error_ = GetLastError();
        path_.clear();
        return;
    }
    error_ = FlushAndClose(file, WriteAll(file, bytes));
}

TemporaryFile::~TemporaryFile() {
    if (path_.empty()) return;
    RetryWhileRefused([this] { return DeleteFileW(path_.c_str()) ? ERROR_SUCCESS : GetLastError(); });
}

DWORD TemporaryFile::TakeName(const std::wstring& fileName) {
    if (!MoveFileExW(path_.c_str(), fileName.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return GetLastError();
    }
    path_.clear();
    return ERROR_SUCCESS;
}

}  // namespace tk
