#pragma once

#include <cstdint>
#include <vector>

namespace tk {

// A picture in memory: rows from the top, one 0x00RRGGBB value per pixel,
// which is how a 32-bit top-down Windows bitmap lays its pixels out.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A Windows colour value (0x00BBGGRR) as a pixel value (0x00RRGGBB).
constexpr std::uint32_t PixelFromColour(std::uint32_t colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

}  // namespace tk
