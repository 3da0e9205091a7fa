#pragma once

namespace tk {

// Whether the print-screen key opens the system's snipping tool instead of putting a picture of
// the screen on the clipboard: where the user's keyboard settings say so
// (PrintScreenKeyForSnippingEnabled is 1), or, with no such setting, on Windows 11 and later,
// which open the tool by default.
bool PrintScreenKeyOpensSnippingTool();

}  // namespace tk
