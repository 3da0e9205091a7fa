/*
 * Converts between twips, points and pixels at a given dots per inch, rounding integer results to
 * the nearest.
 */
#include "units.h"

#include <cmath>

namespace tk {
namespace {

constexpr int kPointsPerInch = 72;

// a * b / c rounded to the nearest, halves away from zero.
int ScaleRounded(long long a, long long b, long long c) {
    const long long scaled = a * b;
    // Halves round away from zero: 7 twips at 96 dpi is 672/1440, about 0.47, giving 0, while 8
    // twips is 768/1440, about 0.53, giving 1.
    return static_cast<int>(scaled >= 0 ? (scaled + c / 2) / c : -((-scaled + c / 2) / c));
}

}  // namespace

int TwipsToPixels(int twips, int dpi) { return ScaleRounded(twips, dpi, kTwipsPerInch); }

float PixelsToTwips(int pixels, int dpi) {
    return static_cast<float>(static_cast<double>(pixels) * kTwipsPerInch / dpi);
}

int TwipsToPixel(float twips, int dpi) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
}

int PointsToPixels(int points, int dpi) { return ScaleRounded(points, dpi, kPointsPerInch); }

}  // namespace tk
