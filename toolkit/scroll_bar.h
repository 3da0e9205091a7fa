#pragma once

#include "control.h"

namespace tk {

// A horizontal scroll bar whose value the user changes with its arrows (small step 1), its track
// (large step), the arrow, page and home/end keys, or its thumb (applied once when let go).
// It raises Change once after each change of its value, none while the thumb is dragged.
class ScrollBar : public Control {
public:
    using Control::Control;
    void Create(HWND parent, const RECT& place) override;
    void OnScroll(int request, std::int16_t position) override;

    std::int16_t Value() const;

private:
    static constexpr int kSmallChange = 1;
};

}  // namespace tk
