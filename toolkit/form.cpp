/*
 * A top-level window is built here from a form definition. Create makes the font, registers a
 * class named after the definition, sizes and places the window, then makes each control in
 * definition order inside the window or its named container, and finally sets the stacking. Show
 * displays the window and focuses the first control in tab order. The message loop must offer each
 * message to PreTranslate for Tab and Enter handling. Raise runs the handlers bound to a control's
 * event. StaticWindowProc keeps the Form in GWLP_USERDATA so that messages reach WindowProc.
 */
#include "form.h"

#include <algorithm>

#include "button.h"
#include "frame.h"
#include "label.h"
#include "picture_box.h"
#include "scroll_bar.h"
#include "text_box.h"
#include "units.h"
#include "window_place.h"

namespace tk {
namespace {

// Without a sizing border or maximize box the window keeps its designed size.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr int kFontPoints = 9;

bool IsLabel(const ControlRow& row) { return row.kind == Kind::Label || row.kind == Kind::TransparentLabel; }

// A null control, where the focus is not on one of ours, gives false.
bool IsPushButton(const Control* control) {
    return control && (control->Row().kind == Kind::PushButton || control->Row().kind == Kind::GraphicalButton);
}

// A place in twips as pixels at the layout's scale.
RECT LayoutPixels(int left, int top, int width, int height) {
    const int x = TwipsToPixels(left, kLayoutDpi);
    const int y = TwipsToPixels(top, kLayoutDpi);
    return RECT{x, y, x + TwipsToPixels(width, kLayoutDpi), y + TwipsToPixels(height, kLayoutDpi)};
}

// The work area of the screen that holds most of the window, or of the main screen where none does.
RECT WorkAreaFor(const RECT& window) {
    MONITORINFO monitor{sizeof monitor};
    // With MONITOR_DEFAULTTOPRIMARY a window on no screen falls back to the primary screen.
    if (GetMonitorInfoW(MonitorFromRect(&window, MONITOR_DEFAULTTOPRIMARY), &monitor)) return monitor.rcWork;
    RECT workArea;
    if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0)) return workArea;
    return window;
}

// The default font for controls of a Chinese Windows: SimSun at 9 points, at the layout's scale
// (12 pixels), so that the texts fit their controls as they were laid out.
HFONT MakeControlFont() {
    LOGFONTW font{};
    // A negative height asks for this character height rather than this cell height.
    font.lfHeight = -PointsToPixels(kFontPoints, kLayoutDpi);
    font.lfCharSet = GB2312_CHARSET;
    lstrcpynW(font.lfFaceName, L"SimSun", LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

}  // namespace

Form::~Form() {
    // Members are destroyed after the body, so the controls are cleared first, before the font
    // they were given is deleted.
    controls_.clear();
    if (font_) DeleteObject(font_);
}

int Form::IdOf(const ControlRow& row) const {
    // The ID is the row's 1-based position in the definition's controls, so the row must be an
    // element of that vector; the third row gets 3.
    return static_cast<int>(&row - definition_.controls.data()) + 1;
}

void Form::Create() {
    font_ = MakeControlFont();
    if (!font_) FailWithSystemError(L"CreateFontIndirect", GetLastError());

    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{sizeof wc};
    wc.lpfnWndProc = StaticWindowProc;
    wc.hInstance = instance;
    // Icon resource 1 is loaded at large and small sizes; where it is missing, the handle is null.
    wc.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 16, 16, 0));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = definition_.name;
    // Registering the same class twice fails and ends the program, so Create runs once per
    // definition in a process.
    if (!RegisterClassExW(&wc)) FailWithSystemError(L"RegisterClassEx", GetLastError());

    // The client area at its design place, grown by the frame, then kept on the screen.
    RECT frame = LayoutPixels(definition_.left, definition_.top, definition_.width, definition_.height);
    // The rectangle grows outwards by the frame and caption, so the client area keeps its design
    // size.
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
    frame = PlaceWithin(frame, WorkAreaFor(frame));
    // The Form travels as creation data for StaticWindowProc to store at WM_NCCREATE.
    hwnd_ = CreateWindowExW(0, definition_.name, definition_.caption, kWindowStyle, frame.left, frame.top,
                            frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (!hwnd_) FailWithSystemError(L"CreateWindowEx", GetLastError());

    for (const ControlRow& row : definition_.controls) {
        HWND parent = hwnd_;
        if (row.container) {
            // Find looks only among the controls made so far, so a container's row must come
            // before its contents, and the container is found only without an index.
            const Control* container = Find(row.container, kNoIndex);
            if (!container) Fail(L"控件的容器不存在：" + std::wstring(row.name));
            parent = container->Handle();
        }
        controls_.push_back(Make(row));
        controls_.back()->Create(parent, PlaceOf(row));
    }
    Stack();
}

void Form::Show() {
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    // With no focusable control, the focus is left where the system puts it.
    const auto order = TabOrder();
    if (!order.empty()) SetFocus(order.front()->Handle());
}

RECT Form::PlaceOf(const ControlRow& row) const { return LayoutPixels(row.left, row.top, row.width, row.height); }

std::unique_ptr<Control> Form::Make(const ControlRow& row) {
    switch (row.kind) {
    case Kind::PushButton:
    case Kind::GraphicalButton: return std::make_unique<Button>(*this, row);
    case Kind::Frame: return std::make_unique<Frame>(*this, row);
    case Kind::PictureBox: return std::make_unique<PictureBox>(*this, row);
    case Kind::HScrollBar: return std::make_unique<ScrollBar>(*this, row);
    case Kind::Label:
    case Kind::TransparentLabel: return std::make_unique<Label>(*this, row);
    case Kind::TextBox:
    case Kind::BorderlessTextBox: return std::make_unique<TextBox>(*this, row);
    }
    // Reached only for a kind outside the listed cases; Fail does not return.
    Fail(L"未知的控件种类：" + std::wstring(row.name));
}

// Within each container the controls stack in the order of the definition, the first on top,
// and the labels lie beneath all the others, as if drawn on the container itself.
void Form::Stack() {
    // Each window sent to HWND_BOTTOM goes beneath the ones sent before it. For A, B and then
    // label L, the result is A over B over L: the first control is on top and the labels go last,
    // beneath the rest.
    for (const bool labels : {false, true}) {
        for (const auto& control : controls_) {
            if (IsLabel(control->Row()) != labels) continue;
            SetWindowPos(control->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

Control* Form::Find(std::wstring_view name, int index) const {
    for (const auto& control : controls_) {
        // Both name and index must match; ungrouped controls use kNoIndex.
        if (control->Row().name == name && control->Row().index == index) return control.get();
    }
    return nullptr;
}

void Form::Raise(const Control& source, Event event, const MouseArgs& args) {
    for (const Binding& binding : definition_.bindings) {
        // The match is by name only, so every control of a group shares its bindings. Each
        // matching binding runs in definition order, and either handler or both may be set.
        if (binding.event != event || binding.control != std::wstring_view(source.Row().name)) continue;
        if (binding.handler) binding.handler(*this);
        if (binding.mouseHandler) binding.mouseHandler(*this, args);
    }
}

std::vector<Control*> Form::TabOrder() const {
    std::vector<Control*> order;
    for (const auto& control : controls_) {
        if (control->TakesFocus()) order.push_back(control.get());
    }
    // A stable sort keeps definition order among equal tab indexes; hidden or disabled controls
    // were left out above.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->Row().tabIndex < b->Row().tabIndex; });
    return order;
}

void Form::MoveFocus(bool backwards) {
    const auto order = TabOrder();
    if (order.empty()) return;
    // Where the focus is on none of these, forward starts at the first control and backward at the
    // last.
    const auto current = std::find(order.begin(), order.end(), Control::From(GetFocus()));
    size_t next = 0;
    if (current != order.end()) {
        const size_t at = static_cast<size_t>(current - order.begin());
        // Adding size - 1 wraps without unsigned underflow: with 4 controls and the focus at 0,
        // backward gives (0 + 3) % 4 = 3.
        next = backwards ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
    } else if (backwards) {
        next = order.size() - 1;
    }
    SetFocus(order[next]->Handle());
}

bool Form::PreTranslate(const MSG& message) {
    // Only key-downs aimed at the form or its descendants are considered; everything else goes on
    // to normal dispatch.
    if (message.message != WM_KEYDOWN || (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd))) return false;
    // A negative GetKeyState means the key is down, so Ctrl+Tab and Alt+Tab are not taken.
    if (message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
        MoveFocus(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    // No button is pressed by Enter or Escape but the one that has the focus, by Enter.
    if (message.wParam == VK_RETURN) {
        Control* focused = Control::From(GetFocus());
        if (IsPushButton(focused)) {
            // BM_CLICK makes the button report its click as if it had been clicked with the mouse.
            SendMessageW(focused->Handle(), BM_CLICK, 0, 0);
            return true;
        }
    }
    // Enter on other controls, and Escape, reach the focused window unchanged.
    return false;
}

LRESULT Form::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (Control::RouteFromChild(message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_ACTIVATE:
        // Give the focus back to the control that had it when the window was last active.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            // Only a focus inside this window is remembered.
            if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
            return 0;
        }
        // The remembered window may have been destroyed since; returning 0 after SetFocus keeps
        // DefWindowProc from choosing a focus of its own.
        if (lastFocus_ && IsWindow(lastFocus_)) {
            SetFocus(lastFocus_);
            return 0;
        }
        break;
    case WM_DESTROY:
        // Closing the form ends the message loop.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Form::StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        // Messages that come before WM_NCCREATE find no Form and get default handling.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    // No exception may unwind through the system's frames.
    try {
        return self->WindowProc(message, wParam, lParam);
    } catch (...) {
        // FailOnException does not return, so no value is needed.
        FailOnException();
    }
}

}  // namespace tk
