/*
 * Keeps a window's size while clamping its place into the work area.
 */
#include "window_place.h"

#include <algorithm>

namespace tk {

RECT PlaceWithin(const RECT& window, const RECT& workArea) {
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    // A window wider than the work area is pinned at the work area's left edge by max.
    const LONG left = std::max(workArea.left, std::min(window.left, workArea.right - width));
    const LONG top = std::max(workArea.top, std::min(window.top, workArea.bottom - height));
    return RECT{left, top, left + width, top + height};
}

}  // namespace tk
