#pragma once

#include <windows.h>

namespace tk {

// Where a window opens: at its design place where it fits wholly in the work area; otherwise
// moved left and up just enough to fit, but never left of or above the work area's top-left
// corner, so that its caption stays within reach on a screen too small for it.
RECT PlaceWithin(const RECT& window, const RECT& workArea);

}  // namespace tk
