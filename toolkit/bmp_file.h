#pragma once

#include <cstdint>
#include <vector>

#include "picture.h"

namespace tk {

// The bytes of a Windows bitmap file of the picture: 24 bits per pixel, uncompressed,
// rows from the bottom, 96 dots per inch.
std::vector<std::uint8_t> EncodeBmp(const Picture& picture);

}  // namespace tk
