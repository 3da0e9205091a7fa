#pragma once

#include <windows.h>

#include <optional>

#include "picture.h"

namespace tk {

// The format of a 32-bit bitmap whose rows run from the top: the layout of a Picture's pixels.
BITMAPINFO TopDown32BitFormat(int width, int height);

// The pixels of a bitmap as a picture; empty, with the system's error code in `error`, where
// they cannot be had.
std::optional<Picture> PictureOfBitmap(HBITMAP bitmap, DWORD& error);

}  // namespace tk
