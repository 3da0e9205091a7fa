#pragma once

#include <windows.h>

// A colour written as RRGGBB in hexadecimal, as the tests write it.
COLORREF ColourFromHex(const wchar_t* rrggbb);

// Puts a bitmap of one colour on the clipboard, as the system puts its picture of the screen there.
bool PutPlainBitmapOnClipboard(int width, int height, COLORREF colour);
