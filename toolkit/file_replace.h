#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

// Puts `bytes` into the file `fileName`, creating it or replacing what it holds. They are written
// to a new file in the same directory first, which then takes the name in one step, so that a
// failed write never leaves a part-written file under the name. Where the rename is refused (a
// program holds the file open without sharing deletion, or the directory lets files be written
// but not deleted), the file is overwritten in place instead, without emptying it first. A
// refusal is tried again for about a second, as a virus scanner may hold a file for a moment. No
// new file is left behind. Gives ERROR_SUCCESS or the system's error code, that of the last
// attempt.
DWORD ReplaceFileContents(const std::wstring& fileName, const std::vector<std::uint8_t>& bytes);

}  // namespace tk
