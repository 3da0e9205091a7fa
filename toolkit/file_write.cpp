#include "file_write.h"

#include <algorithm>

namespace tk {

DWORD WriteAll(HANDLE file, std::span<const std::uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        // A full disk may first give a short write that reports success, then the failure.
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            return GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
        }
        done += written;
    }
    return ERROR_SUCCESS;
}

DWORD FlushAndClose(HANDLE file, DWORD error) {
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file)) error = GetLastError();
    if (!CloseHandle(file) && error == ERROR_SUCCESS) error = GetLastError();
    return error;
}

}  // namespace tk
