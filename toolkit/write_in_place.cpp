#include "write_in_place.h"

#include <algorithm>
#include <span>

#include "file_write.h"

namespace tk {
namespace {

DWORD MoveTo(HANDLE file, LONGLONG offset) {
    LARGE_INTEGER at{};
    at.QuadPart = offset;
    return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) ? ERROR_SUCCESS : GetLastError();
}

// Makes `file` end at `size`.
DWORD EndAt(HANDLE file, LONGLONG size) {
    const DWORD error = MoveTo(file, size);
    if (error != ERROR_SUCCESS) return error;
    return SetEndOfFile(file) ? ERROR_SUCCESS : GetLastError();
}

DWORD WriteAt(HANDLE file, LONGLONG offset, std::span<const std::uint8_t> bytes) {
    const DWORD error = MoveTo(file, offset);
    return error == ERROR_SUCCESS ? WriteAll(file, bytes) : error;
}

DWORD Overwrite(HANDLE file, std::span<const std::uint8_t> bytes) {
    LARGE_INTEGER before{};
    if (!GetFileSizeEx(file, &before)) return GetLastError();
    const auto kept = static_cast<size_t>(std::min<LONGLONG>(before.QuadPart, bytes.size()));
    // What goes beyond the old end is written first, into new room, so that a full disk fails
    // before any of the old content is overwritten; the file is then cut back to its old length.
    // (Growing the file with SetEndOfFile first would not do: on some file systems, Wine's among
    // them, that takes no room.)
    if (kept < bytes.size()) {
        const DWORD error = WriteAt(file, before.QuadPart, bytes.subspan(kept));
        if (error != ERROR_SUCCESS) {
            EndAt(file, before.QuadPart);
            return error;
        }
    }
    const DWORD error = WriteAt(file, 0, bytes.first(kept));
    return error == ERROR_SUCCESS ? EndAt(file, static_cast<LONGLONG>(bytes.size())) : error;
}

}  // namespace

DWORD WriteInPlace(const std::wstring& fileName, const std::vector<std::uint8_t>& bytes) {
    HANDLE file = CreateFileW(fileName.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError();
    const bool created = GetLastError() != ERROR_ALREADY_EXISTS;
    const DWORD error = FlushAndClose(file, Overwrite(file, bytes));
    // A file made here and not filled would be a broken result; one that was there stays.
    if (error != ERROR_SUCCESS && created) DeleteFileW(fileName.c_str());
    return error;
}

}  // namespace tk
