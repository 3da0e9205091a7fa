#include "toolkit/units.h"

#include <gtest/gtest.h>

namespace {

TEST(TwipsToPixels, FifteenTwipsAPixelAt96Dpi) {
    EXPECT_EQ(tk::TwipsToPixels(0, 96), 0);
    EXPECT_EQ(tk::TwipsToPixels(15, 96), 1);
    EXPECT_EQ(tk::TwipsToPixels(11505, 96), 767);
    EXPECT_EQ(tk::TwipsToPixels(9375, 96), 625);
    EXPECT_EQ(tk::TwipsToPixels(-15, 96), -1);
}

TEST(TwipsToPixels, RoundsToTheNearestPixel) {
    EXPECT_EQ(tk::TwipsToPixels(320, 96), 21);  // 21 1/3
    EXPECT_EQ(tk::TwipsToPixels(7, 96), 0);
    EXPECT_EQ(tk::TwipsToPixels(8, 96), 1);
    EXPECT_EQ(tk::TwipsToPixels(-8, 96), -1);
}

TEST(TwipsToPixels, FollowsTheScreenScale) {
    EXPECT_EQ(tk::TwipsToPixels(1440, 120), 120);
    EXPECT_EQ(tk::TwipsToPixels(9375, 144), 938);  // 937.5 rounds up
}

// The canvas's inner area, seen from the window's client area: frame at 360, canvas at 120 in
// the frame and 720 below its top, then the 2-pixel border.
TEST(TwipsToPixels, CanvasInnerCornerOfTheDrawingWindow) {
    EXPECT_EQ(tk::TwipsToPixels(360 + 120, 96) + 2, 34);
    EXPECT_EQ(tk::TwipsToPixels(360 + 720, 96) + 2, 74);
    EXPECT_EQ(tk::TwipsToPixels(9375, 96) - 4, 621);
    EXPECT_EQ(tk::TwipsToPixels(6615, 96) - 4, 437);
}

// Layouts are drawn at 15 twips a pixel whatever the screen's scale, and the control font at its
// 96-dpi height, 12 pixels: the height whose two lines fit a 25-pixel label.
TEST(LayoutScale, FifteenTwipsAPixelAndTwelvePixelControlFont) {
    EXPECT_EQ(tk::kTwipsPerInch / tk::kLayoutDpi, 15);
    EXPECT_EQ(tk::kTwipsPerInch % tk::kLayoutDpi, 0);
    EXPECT_EQ(tk::PointsToPixels(9, tk::kLayoutDpi), 12);
    EXPECT_LE(2 * tk::PointsToPixels(9, tk::kLayoutDpi), tk::TwipsToPixels(375, tk::kLayoutDpi));
}

TEST(PointsToPixels, RoundsToTheNearestPixel) {
    EXPECT_EQ(tk::PointsToPixels(9, 120), 15);
    EXPECT_EQ(tk::PointsToPixels(9, 144), 18);
    EXPECT_EQ(tk::PointsToPixels(10, 96), 13);  // 13 1/3
    EXPECT_EQ(tk::PointsToPixels(11, 96), 15);  // 14 2/3
    EXPECT_EQ(tk::PointsToPixels(0, 96), 0);
}

TEST(PointerTwips, WholePixelsAreMultiplesOf15) {
    EXPECT_EQ(tk::PixelsToTwips(23, 96), 345.0f);
    EXPECT_EQ(tk::PixelsToTwips(0, 96), 0.0f);
    EXPECT_EQ(tk::PixelsToTwips(-1, 96), -15.0f);
    EXPECT_EQ(tk::PixelsToTwips(1, 120), 12.0f);
}

TEST(PointerTwips, RoundTripToThePixel) {
    for (int pixel = -40; pixel <= 700; ++pixel) {
        ASSERT_EQ(tk::TwipsToPixel(tk::PixelsToTwips(pixel, 96), 96), pixel);
        ASSERT_EQ(tk::TwipsToPixel(tk::PixelsToTwips(pixel, 120), 120), pixel);
    }
}

}  // namespace
