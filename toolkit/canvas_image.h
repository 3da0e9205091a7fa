#pragma once

#include <cstdint>
#include <vector>

#include "picture.h"

namespace tk {

// A half-open rectangle of pixels.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    long Area() const { return Empty() ? 0 : static_cast<long>(right - left) * (bottom - top); }
};

// Pixel memory that somebody else owns (a bitmap's bits): rows from the top, 0x00RRGGBB values.
struct PixelSurface {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// The persistent image of a drawing surface: back colour, a background picture at the top-left
// corner, and every dot set since then. It draws into memory it is given, so that a window can
// show that memory directly.
class CanvasImage {
public:
    CanvasImage(PixelSurface surface, std::uint32_t backPixel, const Picture& background);

    // Paints a dot `penWidth` pixels across centred on (x, y), clipped to the surface, and
    // returns the area to show again: the dot's square cut to the surface. Dots up to 4 pixels
    // wide are squares, wider ones discs; an even width puts the extra pixel on the left and top
    // of (x, y).
    PixelRect SetDot(int x, int y, int penWidth, std::uint32_t pixel);

    // Back to the back colour and background picture alone.
    void Clear();

    Picture Snapshot() const;

    int Width() const { return surface_.width; }
    int Height() const { return surface_.height; }

private:
    PixelSurface surface_;
    std::vector<std::uint32_t> start_;
};

}  // namespace tk
