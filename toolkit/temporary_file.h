#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

// A new file beside a given one, written whole, that either takes that file's name or is deleted
// when this ends. It is made with the right to delete it, so that a directory where it could not
// be deleted (nor renamed) refuses it at once rather than keep it.
class TemporaryFile {
public:
    // Creates the file in the directory of `fileName`, under a name no file there has yet, and
    // writes `bytes` into it; Error() tells whether that worked.
    TemporaryFile(const std::wstring& fileName, const std::vector<std::uint8_t>& bytes);
    // Deletes the file unless it took the name, trying again for a moment where another program
    // (a virus scanner) holds it.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // ERROR_SUCCESS once the file is written whole, or the system's error code.
    DWORD Error() const { return error_; }

    // Puts the file in place of `fileName`, replacing a file of that name in one step. Gives
    // ERROR_SUCCESS or the system's error code.
    DWORD TakeName(const std::wstring& fileName);

private:
    std::wstring path_;  // empty where there is no file (any more)
    DWORD error_ = ERROR_SUCCESS;
};

}  // namespace tk
