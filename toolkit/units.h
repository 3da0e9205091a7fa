#pragma once

namespace tk {

inline constexpr int kTwipsPerInch = 1440;

// A layout length in twips as whole pixels at the given dots per inch, rounded to the nearest.
int TwipsToPixels(int twips, int dpi);

// A pixel position as a position in twips, as pointer events report it.
float PixelsToTwips(int pixels, int dpi);

// A position in twips as the pixel it falls on, rounded to the nearest.
int TwipsToPixel(float twips, int dpi);

}  // namespace tk
