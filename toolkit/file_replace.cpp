#include "file_replace.h"

#include "refusal_retry.h"
#include "temporary_file.h"
#include "write_in_place.h"

namespace tk {

DWORD ReplaceFileContents(const std::wstring& fileName, const std::vector<std::uint8_t>& bytes) {
    TemporaryFile temporary(fileName, bytes);
    const DWORD written = temporary.Error();
    // A directory may refuse the new file (where files may be written but not deleted): the
    // file is written in place then. A full disk, say, fails at once.
    if (written != ERROR_SUCCESS && !IsRefusal(written)) return written;
    return RetryWhileRefused([&] {
        if (written == ERROR_SUCCESS) {
            const DWORD renamed = temporary.TakeName(fileName);
            if (!IsRefusal(renamed)) return renamed;
        }
        // The rename needs the right to delete the file under the name, which a program holding
        // it open without sharing deletion (an image viewer) refuses, as does a directory where
        // files may be written but not deleted; writing in place needs only the right to write.
        return WriteInPlace(fileName, bytes);
    });
}

}  // namespace tk
