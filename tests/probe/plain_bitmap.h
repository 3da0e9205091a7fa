#pragma once

#include <windows.h>

// A colour written as RRGGBB in hexadecimal, as the tests write it.
COLORREF ColourFromHex(const wchar_t* rrggbb);

// A bitmap of one colour, compatible with the screen.
HBITMAP MakePlainBitmap(int width, int height, COLORREF colour);

// Puts the bitmap on the clipboard, which owns it from then on, as the system puts its picture of
// the screen there.
bool PutBitmapOnClipboard(HBITMAP bitmap);

bool PutPlainBitmapOnClipboard(int width, int height, COLORREF colour);
