#pragma once

namespace tk {

inline constexpr int kTwipsPerInch = 1440;

// The scale that layouts are drawn at: 15 twips a pixel, whatever scale the screen reports, so
// that every control keeps its pixel place against the pictures, which are shown pixel for pixel.
inline constexpr int kLayoutDpi = 96;

// A layout length in twips as whole pixels at the given dots per inch, rounded to the nearest.
int TwipsToPixels(int twips, int dpi);

// A pixel position as a position in twips, as pointer events report it.
float PixelsToTwips(int pixels, int dpi);

// A position in twips as the pixel it falls on, rounded to the nearest.
int TwipsToPixel(float twips, int dpi);

// The height in pixels of a font of that many points (its characters, without leading).
int PointsToPixels(int points, int dpi);

}  // namespace tk
