#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

// Overwrites the file `fileName` with `bytes` through a handle of its own, creating it where
// there is none: this needs only the right to write the file, not to delete or rename it, and
// shares reading and writing, so that a program holding the file open that way (an image viewer)
// keeps its handle. The file is never emptied first: the room for the new content is taken
// before any of the old is overwritten, so a full disk leaves it as it was; a failure after that
// (rare: the disk itself) can leave it part-written. Gives ERROR_SUCCESS or the system's error
// code.
DWORD WriteInPlace(const std::wstring& fileName, const std::vector<std::uint8_t>& bytes);

}  // namespace tk
