/*
 * Tests CanvasImage through TestCanvas, which owns the pixel memory the image draws into, so
 * results are read straight from that memory. DotPixels paints one red dot on a plain canvas and
 * returns the pixels that differ from an untouched twin. BoundsOf and SameRect turn those pixels
 * into a box to compare with the rectangle SetDot returns. Numbered backgrounds give each pixel
 * its own colour, so a shifted copy shows up.
 */
#include "toolkit/canvas_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kBack = 0xF0F0F0;
constexpr std::uint32_t kRed = 0xFF0000;

using Pixels = std::set<std::pair<int, int>>;

// A canvas over memory of its own, on a plain background picture of `ground`.
struct TestCanvas {
    // memory is declared before image, so it is already sized when image is handed memory.data();
    // with the two fields swapped, the image would get the pointer of an empty vector.
    TestCanvas(int width, int height, const tk::Picture& background = {})
        : memory(static_cast<size_t>(width) * height, 0), image({memory.data(), width, height}, kBack, background) {}

    // The pixels that differ from the start image.
    Pixels Changed(const TestCanvas& start) const {
        Pixels changed;
        // Both canvases must have the same size, since start's memory is indexed with this
        // canvas's width.
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                if (memory[y * image.Width() + x] != start.memory[y * image.Width() + x]) changed.insert({x, y});
        return changed;
    }

    std::vector<std::uint32_t> memory;
    tk::CanvasImage image;
};

// Both canvases begin in the plain back colour and kRed differs from it, so every painted pixel
// shows as changed.
Pixels DotPixels(int width, int height, int x, int y, int pen, tk::PixelRect* touched = nullptr) {
    TestCanvas start(width, height);
    TestCanvas canvas(width, height);
    const tk::PixelRect rect = canvas.image.SetDot(x, y, pen, kRed);
    if (touched) *touched = rect;
    return canvas.Changed(start);
}

tk::PixelRect BoundsOf(const Pixels& pixels) {
    if (pixels.empty()) return {};
    tk::PixelRect box{pixels.begin()->first, pixels.begin()->second, pixels.begin()->first + 1,
                      pixels.begin()->second + 1};
    for (const auto& [x, y] : pixels) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
    }
    return box;
}

bool SameRect(const tk::PixelRect& a, const tk::PixelRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

tk::Picture Numbered(int width, int height) {
    tk::Picture picture{width, height, {}};
    // The multiplier is odd, so the products stay distinct modulo 2^24 and each pixel gets its own
    // colour: 0x010203, then 0x020406, and so on.
    for (int i = 0; i < width * height; ++i) picture.pixels.push_back(0x010203u * (i + 1) & 0xFFFFFF);
    return picture;
}

TEST(CanvasImage, StartsWithTheTopLeftOfALargerPicture) {
    const tk::Picture background = Numbered(7, 6);
    TestCanvas canvas(5, 4, background);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) ASSERT_EQ(canvas.memory[y * 5 + x], background.At(x, y)) << x << "," << y;
}

TEST(CanvasImage, BackColourWhereASmallerPictureDoesNotReach) {
    const tk::Picture background = Numbered(3, 2);
    TestCanvas canvas(5, 4, background);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(canvas.memory[y * 5 + x], x < 3 && y < 2 ? background.At(x, y) : kBack) << x << "," << y;
}

TEST(CanvasImage, SmallDotsAreSquares) {
    EXPECT_EQ(DotPixels(40, 40, 20, 20, 1), (Pixels{{20, 20}}));
    // Pen 2 starts at 20 − 1 = 19, putting the extra pixel left and above. Pen 4 keeps its
    // corners, whose centres lie at 1.5² + 1.5² = 4.5, within the reach of 2² + 0.5.
    EXPECT_EQ(DotPixels(40, 40, 20, 20, 2), (Pixels{{19, 19}, {20, 19}, {19, 20}, {20, 20}}));
    EXPECT_EQ(DotPixels(40, 40, 20, 20, 3).size(), 9u);
    EXPECT_EQ(DotPixels(40, 40, 20, 20, 4).size(), 16u);
}

class WideDot : public testing::TestWithParam<int> {};

TEST_P(WideDot, IsADiscAcrossThePenWidthCentredOnThePoint) {
    const int pen = GetParam();
    tk::PixelRect touched;
    const Pixels dot = DotPixels(60, 60, 30, 30, pen, &touched);
    const int left = 30 - pen / 2;
    EXPECT_TRUE(SameRect(BoundsOf(dot), tk::PixelRect{left, left, left + pen, left + pen}));
    EXPECT_TRUE(SameRect(touched, BoundsOf(dot)));
    // Symmetric about the centre of its box, in both directions and across the diagonal.
    for (const auto& [x, y] : dot) {
        // This mirrors each coordinate across the centre of the box, so that x = left maps to left
        // + pen − 1.
        const int mx = 2 * left + pen - 1 - x, my = 2 * left + pen - 1 - y;
        ASSERT_TRUE(dot.count({mx, y}) && dot.count({x, my}) && dot.count({y, x})) << x << "," << y;
    }
    // No corner of the box, the whole middle row, and about the area of the circle.
    EXPECT_FALSE(dot.count({left, left}));
    EXPECT_FALSE(dot.count({left + pen - 1, left + pen - 1}));
    for (int x = left; x < left + pen; ++x) EXPECT_TRUE(dot.count({x, left + pen / 2})) << x;
    const double disc = 3.14159265 * pen * pen / 4;
    EXPECT_NEAR(static_cast<double>(dot.size()), disc, disc * 0.15);
}

INSTANTIATE_TEST_SUITE_P(PenWidths, WideDot, testing::Values(5, 8, 17, 18));

struct EdgeCase {
    int x, y, pen;
};

class DotAtTheEdge : public testing::TestWithParam<EdgeCase> {};

// A dot near an edge leaves exactly the part of the whole dot that lies on the canvas.
TEST_P(DotAtTheEdge, IsTheWholeDotCutToTheCanvas) {
    const auto [x, y, pen] = GetParam();
    constexpr int kWidth = 31, kHeight = 23, kMargin = 20;
    tk::PixelRect touched;
    const Pixels clipped = DotPixels(kWidth, kHeight, x, y, pen, &touched);
    Pixels expected;
    // The same dot is drawn on a canvas 20 pixels larger on every side and shifted by that margin.
    // Because 20 exceeds the widest pen, the dot is whole for any centre on the small canvas, and
    // cutting it back gives the expected pixels.
    for (const auto& [wx, wy] : DotPixels(kWidth + 2 * kMargin, kHeight + 2 * kMargin, x + kMargin, y + kMargin, pen)) {
        const int cx = wx - kMargin, cy = wy - kMargin;
        if (cx >= 0 && cy >= 0 && cx < kWidth && cy < kHeight) expected.insert({cx, cy});
    }
    EXPECT_EQ(clipped, expected);
    // The area to repaint is the dot's square cut to the canvas, and holds every changed pixel.
    const int left = x - pen / 2, top = y - pen / 2;
    const tk::PixelRect square{std::max(left, 0), std::max(top, 0), std::min(left + pen, kWidth),
                               std::min(top + pen, kHeight)};
    // SetDot returns the default rectangle rather than its cut square when nothing lies on the
    // canvas. An empty square is therefore checked only for emptiness; at (−30, −30) with pen 18
    // the square runs from 0 to −12.
    EXPECT_TRUE(square.Empty() ? touched.Empty() : SameRect(touched, square));
    for (const auto& [cx, cy] : clipped) {
        EXPECT_TRUE(cx >= touched.left && cx < touched.right && cy >= touched.top && cy < touched.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EdgesAndCorners, DotAtTheEdge,
    testing::Values(EdgeCase{0, 0, 1}, EdgeCase{0, 0, 8}, EdgeCase{30, 0, 2}, EdgeCase{30, 22, 18},
                    EdgeCase{0, 22, 8}, EdgeCase{15, 0, 18}, EdgeCase{15, 22, 8}, EdgeCase{0, 11, 18},
                    EdgeCase{30, 11, 8}, EdgeCase{-2, 11, 8}, EdgeCase{32, 11, 8}, EdgeCase{15, -1, 2},
                    EdgeCase{-30, -30, 18}));

TEST(CanvasImage, DotsKeepTheirWidthsAndClearBringsBackTheStart) {
    const tk::Picture background = Numbered(40, 30);
    TestCanvas start(50, 40, background);
    TestCanvas canvas(50, 40, background);
    // The wide dot spans 1 to 18 each way, and the single pixel at (40, 30) lies past the 40 × 30
    // background, so the two dots do not overlap.
    canvas.image.SetDot(10, 10, 18, kRed);
    canvas.image.SetDot(40, 30, 1, kRed);
    EXPECT_EQ(canvas.Changed(start).size(), DotPixels(50, 40, 10, 10, 18).size() + 1);
    EXPECT_EQ(canvas.image.Snapshot().pixels, canvas.memory);
    // Clear copies the stored start image back, so the memory matches the untouched twin again.
    canvas.image.Clear();
    EXPECT_EQ(canvas.memory, start.memory);
}

}  // namespace
