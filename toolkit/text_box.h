#pragma once

#include "control.h"

namespace tk {

// A one-line text box, with a sunken border or, in the borderless kind, none.
class TextBox : public Control {
public:
    using Control::Control;
    void Create(HWND parent, const RECT& place) override;
};

}  // namespace tk
