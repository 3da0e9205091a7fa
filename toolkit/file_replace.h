#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

// Puts `bytes` into the file `fileName` in one step: they are written to a new file in the same
// directory first, which then takes the name, replacing a file of that name. A failed or broken
// write therefore never leaves a part-written file under the name, nor harms the one there.
// Gives ERROR_SUCCESS or the system's error code.
DWORD ReplaceFileContents(const std::wstring& fileName, const std::vector<std::uint8_t>& bytes);

}  // namespace tk
