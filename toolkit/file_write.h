#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace tk {

// Writes all of `bytes` into `file` at its current position. Gives ERROR_SUCCESS or the system's
// error code.
DWORD WriteAll(HANDLE file, std::span<const std::uint8_t> bytes);

// Flushes `file` to the disk where nothing has failed so far (`error` is ERROR_SUCCESS) and closes
// it in any case. Gives the first error of the write, the flush and the close.
DWORD FlushAndClose(HANDLE file, DWORD error);

}  // namespace tk
