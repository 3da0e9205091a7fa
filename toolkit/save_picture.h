#pragma once

#include <string>

#include "picture.h"

namespace tk {

// Writes the picture as a Windows bitmap file named `fileName`, created or replaced whole.
// Where that fails, an error box names the file and the system's reason, and the result is
// false; the program goes on. How the file under that name is kept whole: ReplaceFileContents.
bool SavePicture(const Picture& picture, const std::wstring& fileName);

}  // namespace tk
