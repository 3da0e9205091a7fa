/*
 * Wraps the system's horizontal scroll bar control: Create sets its range and position from the
 * row's settings, OnScroll turns each scroll request into a new value, clamps it to the range and
 * raises Change only when the stored position really moves. Value reads the position back from the
 * control.
 */
#include "scroll_bar.h"

#include <algorithm>

#include "failure.h"
#include "form.h"

namespace tk {

void ScrollBar::Create(HWND parent, const RECT& place) {
    CreateSystemWindow(L"SCROLLBAR", WS_TABSTOP | SBS_HORZ, 0, parent, place);
    const Settings& s = row_.settings;
    // Only range and position are set, so the bar has no page size.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS};
    info.nMin = s.minimum;
    info.nMax = s.maximum;
    info.nPos = s.value;
    SetScrollInfo(hwnd_, SB_CTL, &info, TRUE);
}

std::int16_t ScrollBar::Value() const {
    SCROLLINFO info{sizeof info, SIF_POS};
    if (!GetScrollInfo(hwnd_, SB_CTL, &info)) FailWithSystemError(L"GetScrollInfo", GetLastError());
    // The position is narrowed to 16 bits, which the default range of 0 to 32767 fits.
    return static_cast<std::int16_t>(info.nPos);
}

void ScrollBar::OnScroll(int request, std::int16_t position) {
    const Settings& s = row_.settings;
    SCROLLINFO info{sizeof info, SIF_POS};
    GetScrollInfo(hwnd_, SB_CTL, &info);
    int value = info.nPos;
    switch (request) {
    case SB_LINELEFT: value -= kSmallChange; break;
    case SB_LINERIGHT: value += kSmallChange; break;
    case SB_PAGELEFT: value -= s.largeChange; break;
    case SB_PAGERIGHT: value += s.largeChange; break;
    case SB_LEFT: value = s.minimum; break;
    case SB_RIGHT: value = s.maximum; break;
    // Where the thumb was let go, or the place chosen with the bar's own "Scroll Here".
    case SB_THUMBPOSITION: value = position; break;
    default: return;  // thumb still moving, or the end of a scroll
    }
    // For example, at 32760 with a large step of 10, a page right gives 32770, clamped to 32767.
    value = std::clamp(value, s.minimum, s.maximum);
    // No Change is raised where clamping leaves the value as it was, such as a left arrow at the
    // minimum.
    if (value == info.nPos) return;
    SCROLLINFO update{sizeof update, SIF_POS};
    update.nPos = value;
    SetScrollInfo(hwnd_, SB_CTL, &update, TRUE);
    form_.Raise(*this, Event::Change);
}

}  // namespace tk
