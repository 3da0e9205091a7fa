#pragma once

#include <windows.h>

#include <optional>

#include "picture.h"

namespace tk {

// The system's number for the clipboard's contents; every change of them changes it.
DWORD ClipboardSequenceNumber();

// Whether the clipboard holds a bitmap put there after it had the sequence number `since`.
bool ClipboardHasBitmapSince(DWORD since);

// The picture the clipboard holds in `format`, which must be the standard bitmap format
// (CF_BITMAP). Where none can be had, an error box says why and the result is empty; the
// program goes on.
std::optional<Picture> ReadClipboardPicture(UINT format);

// Empties the clipboard and, given a bitmap, puts it there as CF_BITMAP; the clipboard then owns
// it. Gives ERROR_SUCCESS or the system's error code (the bitmap stays the caller's then).
DWORD ReplaceClipboardContents(HBITMAP bitmap);

}  // namespace tk
