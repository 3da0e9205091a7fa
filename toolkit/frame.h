#pragma once

#include "control.h"

namespace tk {

// A container with an etched border and a caption in its fore colour, both drawn inside its box.
class Frame : public Control {
public:
    using Control::Control;
    void Create(HWND parent, const RECT& place) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
};

}  // namespace tk
