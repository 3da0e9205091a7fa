#pragma once

#include "control.h"

namespace tk {

// Text on its container's surface: opaque in the face colour, left-aligned, wrapped at its right
// edge. The transparent kind draws nothing, so its container shows through, and only takes clicks.
class Label : public Control {
public:
    using Control::Control;
    void Create(HWND parent, const RECT& place) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
    bool Transparent() const { return row_.kind == Kind::TransparentLabel; }

    bool pressed_ = false;
};

}  // namespace tk
