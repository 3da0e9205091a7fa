/*
 * Checks EncodeBmp byte by byte: the two headers of a small picture, the order and padding of the
 * pixel bytes, and the padded row size of a canvas-sized picture. Read16 and Read32 read
 * little-endian fields at given offsets.
 */
#include "toolkit/bmp_file.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, size_t at) {
    // The top byte is widened to unsigned before its shift, so that a high bit does not land in an
    // int's sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Read16(const std::vector<std::uint8_t>& bytes, size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

TEST(EncodeBmp, HeadersOf24BitBottomUpBitmapAt96Dpi) {
    const tk::Picture picture{3, 2, std::vector<std::uint32_t>(6, 0)};
    const auto bytes = tk::EncodeBmp(picture);
    // Three pixels take 9 bytes, padded to 12 a row, so two rows add 24 bytes to the 54 of the
    // headers.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(Read32(bytes, 2), bytes.size());
    EXPECT_EQ(Read32(bytes, 6), 0u);
    EXPECT_EQ(Read32(bytes, 10), 54u);
    EXPECT_EQ(Read32(bytes, 14), 40u);
    EXPECT_EQ(Read32(bytes, 18), 3u);
    EXPECT_EQ(Read32(bytes, 22), 2u);
    EXPECT_EQ(Read16(bytes, 26), 1u);
    EXPECT_EQ(Read16(bytes, 28), 24u);
    EXPECT_EQ(Read32(bytes, 30), 0u);
    EXPECT_EQ(Read32(bytes, 34), 24u);
    // The resolution fields count pixels per metre, and 96 per inch comes to about 3780.
    EXPECT_EQ(Read32(bytes, 38), 3780u);
    EXPECT_EQ(Read32(bytes, 42), 3780u);
    EXPECT_EQ(Read32(bytes, 46), 0u);
    EXPECT_EQ(Read32(bytes, 50), 0u);
}

TEST(EncodeBmp, BottomRowFirstInBlueGreenRedWithZeroPadding) {
    // Top row: red, green, blue; bottom row: white, black, 0x123456.
    const tk::Picture picture{3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x123456}};
    const auto bytes = tk::EncodeBmp(picture);
    const std::vector<std::uint8_t> pixels(bytes.begin() + 54, bytes.end());
    const std::vector<std::uint8_t> expected{
        0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x56, 0x34, 0x12, 0, 0, 0,  // bottom row
        0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0, 0, 0,  // top row
    };
    EXPECT_EQ(pixels, expected);
}

TEST(EncodeBmp, SizeOfTheCanvasPicture) {
    const tk::Picture canvas{621, 437, std::vector<std::uint32_t>(621 * 437, 0xE3E3D0)};
    const auto bytes = tk::EncodeBmp(canvas);
    EXPECT_EQ(bytes.size(), 54u + 1864u * 437u);  // 621 × 3 = 1863 bytes, padded to 1864
    EXPECT_EQ(Read32(bytes, 34), 1864u * 437u);
    // Byte 1863 of the first row is that row's one padding byte, and byte 54 is the blue byte of
    // 0xE3E3D0.
    EXPECT_EQ(bytes[54 + 1863], 0);
    EXPECT_EQ(bytes[54], 0xD0);
}

}  // namespace
