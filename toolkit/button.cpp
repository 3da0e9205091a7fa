/*
 * Makes a system push button, owner-drawn when the row's kind is GraphicalButton, turns its
 * notifications into Click events on the form, and paints the owner-drawn face itself.
 */
#include "button.h"

#include "form.h"

namespace tk {

void Button::Create(HWND parent, const RECT& place) {
    CreateSystemWindow(L"BUTTON", WS_TABSTOP | (Graphical() ? BS_OWNERDRAW : BS_PUSHBUTTON), 0, parent, place);
}

void Button::OnCommand(WORD code) {
    // A painted button reports the second press of a quick double click as a double click.
    if (code == BN_CLICKED || (code == BN_DOUBLECLICKED && Graphical())) form_.Raise(*this, Event::Click);
}

bool Button::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (!Graphical()) return false;
    HDC dc = item.hDC;
    RECT face = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED;

    // The brush serves only this fill, so it is deleted at once.
    HBRUSH brush = CreateSolidBrush(row_.settings.backColour);
    FillRect(dc, &face, brush);
    DeleteObject(brush);
    DrawEdge(dc, &face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    RECT textPlace = face;
    // A pressed face shifts the caption one pixel right and down, along with the sunken edge.
    if (pressed) OffsetRect(&textPlace, 1, 1);
    const std::wstring caption = Text();
    HGDIOBJ oldFont = SelectObject(dc, form_.Font());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textPlace,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The old font is put back, so the device context leaves with the font it came in with.
    SelectObject(dc, oldFont);

    if (item.itemState & ODS_FOCUS) {
        RECT focus = face;
        // The focus rectangle sits 4 pixels inside the face so that it clears the drawn edge.
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
    return true;
}

}  // namespace tk
