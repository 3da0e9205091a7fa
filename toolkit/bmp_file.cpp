/*
 * Writes a Picture as a complete BMP file in memory: the 14-byte file header, the 40-byte info
 * header, then 24-bit rows from the bottom up, each padded to a multiple of four bytes. Every
 * field is little-endian, written through Put16 and Put32.
 */
#include "bmp_file.h"

namespace tk {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 96 pixels per inch divided by 0.0254 metres per inch is 3779.5, rounded to 3780.
constexpr std::int32_t kPixelsPerMetreAt96Dpi = 3780;

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Picture& picture) {
    // Rounds three bytes a pixel up to a multiple of four: width 3 gives 9 + 3 = 12, masked to 12,
    // and width 621 gives 1863 + 3 = 1866, masked to 1864.
    const std::uint32_t rowSize = (static_cast<std::uint32_t>(picture.width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowSize * static_cast<std::uint32_t>(picture.height);
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    std::vector<std::uint8_t> out;
    out.reserve(offset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + pixelBytes);
    Put32(out, 0);  // two reserved words
    Put32(out, offset);

    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(picture.width));
    Put32(out, static_cast<std::uint32_t>(picture.height));  // positive: bottom row first
    Put16(out, 1);                                           // planes
    Put16(out, 24);                                          // bits per pixel
    Put32(out, 0);                                           // no compression
    Put32(out, pixelBytes);
    Put32(out, kPixelsPerMetreAt96Dpi);
    Put32(out, kPixelsPerMetreAt96Dpi);
    Put32(out, 0);  // colours used
    Put32(out, 0);  // important colours

    out.resize(offset + pixelBytes, 0);  // padding bytes stay 0
    std::uint8_t* row = out.data() + offset;
    // Writing starts from the Picture's last row, its bottom, and row moves rowSize bytes each
    // time. Only width × 3 bytes of each row are filled, and the top byte of each 0x00RRGGBB value
    // is dropped.
    for (int y = picture.height - 1; y >= 0; --y, row += rowSize) {
        const std::uint32_t* pixel = picture.pixels.data() + static_cast<size_t>(y) * picture.width;
        for (std::uint8_t* at = row; at < row + picture.width * 3; at += 3, ++pixel) {
            at[0] = static_cast<std::uint8_t>(*pixel);        // blue
            at[1] = static_cast<std::uint8_t>(*pixel >> 8);   // green
            at[2] = static_cast<std::uint8_t>(*pixel >> 16);  // red
        }
    }
    return out;
}

}  // namespace tk
