/*
 * Builds the start image once, back colour with the background's top-left corner over it, and
 * copies it into the borrowed surface at construction and on every Clear. SetDot writes only into
 * the surface, so start_ never changes after construction.
 */
#include "canvas_image.h"

#include <algorithm>

namespace tk {

CanvasImage::CanvasImage(PixelSurface surface, std::uint32_t backPixel, const Picture& background)
    : surface_(surface), start_(static_cast<size_t>(surface.width) * surface.height, backPixel) {
    const int rows = std::min(surface.height, background.height);
    const int columns = std::min(surface.width, background.width);
    for (int y = 0; y < rows; ++y) {
        const auto* from = background.pixels.data() + static_cast<size_t>(y) * background.width;
        // Rows are read with the background's own width as stride and written with the surface's,
        // so a larger picture is cut and a smaller one leaves back colour around it.
        std::copy(from, from + columns, start_.begin() + static_cast<size_t>(y) * surface.width);
    }
    Clear();
}

PixelRect CanvasImage::SetDot(int x, int y, int penWidth, std::uint32_t pixel) {
    const int width = std::max(penWidth, 1);
    // A pen width below 1 draws one pixel. For width 8 at x = 30, left is 26 and the dot covers 26
    // to 33, four pixels left of x and three right.
    const int left = x - width / 2;
    const int top = y - width / 2;
    const PixelRect touched{std::max(left, 0), std::max(top, 0),
                            std::min(left + width, surface_.width), std::min(top + width, surface_.height)};
    // A pixel belongs to the dot when its centre lies within the dot's circle, widened by
    // half a pixel's area so that the small dots come out as full squares.
    const double radius = width / 2.0;
    const double reach = radius * radius + 0.5;
    for (int row = touched.top; row < touched.bottom; ++row) {
        const double dy = row - top + 0.5 - radius;
        auto* line = surface_.pixels + static_cast<size_t>(row) * surface_.width;
        for (int column = touched.left; column < touched.right; ++column) {
            const double dx = column - left + 0.5 - radius;
            if (dx * dx + dy * dy <= reach) line[column] = pixel;
        }
    }
    // Off the surface the clipped square can have right below left, so the default rectangle is
    // returned instead.
    return touched.Empty() ? PixelRect{} : touched;
}

void CanvasImage::Clear() { std::copy(start_.begin(), start_.end(), surface_.pixels); }

Picture CanvasImage::Snapshot() const {
    Picture copy{surface_.width, surface_.height, {}};
    copy.pixels.assign(surface_.pixels, surface_.pixels + start_.size());
    return copy;
}

}  // namespace tk
