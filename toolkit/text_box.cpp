/*
 * Creates a text box as a system edit window, sunken-edged unless the borderless kind.
 */
#include "text_box.h"

namespace tk {

void TextBox::Create(HWND parent, const RECT& place) {
    const DWORD exStyle = row_.kind == Kind::BorderlessTextBox ? 0 : WS_EX_CLIENTEDGE;
    CreateSystemWindow(L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, exStyle, parent, place);
}

}  // namespace tk
