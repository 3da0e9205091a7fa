#pragma once

#include "picture.h"

namespace tk {

// Decodes a picture file (Windows bitmap or JPEG) carried in the program as a data resource,
// with the system's own decoder. A picture that cannot be had takes the standard failure path.
Picture DecodePictureResource(const wchar_t* name);

}  // namespace tk
