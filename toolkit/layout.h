#pragma once

#include <cstdint>
#include <span>

namespace tk {

class Form;

enum class Kind {
    PushButton,
    GraphicalButton,  // a push button whose face is painted in its own back colour
    Frame,
    PictureBox,
    HScrollBar,
    Label,
    TransparentLabel,  // draws neither text nor background, yet takes clicks
    TextBox,
    BorderlessTextBox,
};

inline constexpr int kNoIndex = -1;
inline constexpr std::uint32_t kSystemColour = 0xFFFFFFFF;

// Stored settings beyond place, size, tab index and text. What a row leaves out keeps the
// toolkit's default for its kind of control.
struct Settings {
    std::uint32_t foreColour = kSystemColour;  // 0x00BBGGRR: a frame's caption, a picture box's dots
    std::uint32_t backColour = kSystemColour;  // 0x00BBGGRR: a graphical button's face
    const wchar_t* picture = nullptr;          // name of an embedded picture resource
    bool persistentImage = false;              // a picture box keeps what is drawn on it
    int penWidth = 1;                          // pixels
    int minimum = 0;                           // scroll bar
    int maximum = 32767;
    int largeChange = 1;
    int value = 0;
};

// One control of a window, placed in twips from the top-left corner of its container
// (for a picture box, the corner inside its border).
struct ControlRow {
    const wchar_t* name;
    int index;  // place in a group of controls sharing one name, or kNoIndex
    Kind kind;
    const wchar_t* container;  // nullptr: the window itself
    int left, top, width, height;
    int tabIndex;
    const wchar_t* text;
    Settings settings = {};
};

enum class Event { Click, Change, MouseDown, MouseMove, MouseUp };

// What a mouse event reports: the button (1 left, 2 right, 4 middle; at a move, those held),
// the shift state (1 shift, 2 control, 4 alt) and the pointer position in twips.
struct MouseArgs {
    std::int16_t button = 0;
    std::int16_t shift = 0;
    float x = 0;
    float y = 0;
};

using Handler = void (*)(Form&);
using MouseHandler = void (*)(Form&, const MouseArgs&);

struct Binding {
    constexpr Binding(const wchar_t* control, Event event, Handler handler)
        : control(control), event(event), handler(handler) {}
    constexpr Binding(const wchar_t* control, Event event, MouseHandler handler)
        : control(control), event(event), mouseHandler(handler) {}

    const wchar_t* control;
    Event event;
    Handler handler = nullptr;
    MouseHandler mouseHandler = nullptr;
};

// A window: its class name, its caption, where its client area lies on the screen and how
// large it is (twips), its controls from the top of the stack down, and its event handlers.
struct FormDefinition {
    const wchar_t* name;
    const wchar_t* caption;
    int left, top, width, height;
    std::span<const ControlRow> controls;
    std::span<const Binding> bindings;
};

}  // namespace tk
