#pragma once

#include "control.h"

namespace tk {

// A push button; in the graphical kind its face is painted in its own back colour.
class Button : public Control {
public:
    using Control::Control;
    void Create(HWND parent, const RECT& place) override;
    void OnCommand(WORD code) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

private:
    bool Graphical() const { return row_.kind == Kind::GraphicalButton; }
};

}  // namespace tk
