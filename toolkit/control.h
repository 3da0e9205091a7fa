#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "layout.h"

namespace tk {

class Form;

// One control of a form: the child window and the layout row it was made from.
// Containers route the notifications of their children to the control that sent them.
class Control {
public:
    Control(Form& form, const ControlRow& row) : form_(form), row_(row) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Makes the child window inside `parent` at `place` (pixels, in the parent's client area).
    virtual void Create(HWND parent, const RECT& place) = 0;

    HWND Handle() const { return hwnd_; }
    const ControlRow& Row() const { return row_; }
    Form& Owner() const { return form_; }
    bool TakesFocus() const;

    std::wstring Text() const;
    void SetText(const std::wstring& text);

    // Notifications from the container, for the control that sent them.
    virtual void OnCommand(WORD /*code*/) {}
    virtual void OnScroll(int /*request*/, std::int16_t /*position*/) {}
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }

    // The control made from `hwnd`, or nullptr for a window that is not one of ours.
    static Control* From(HWND hwnd);
    // Routes the notifications that a container gets from its children; true when handled.
    static bool RouteFromChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    // Makes a window of a system class (button, scroll bar, edit) for this control.
    void CreateSystemWindow(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent,
                            const RECT& place);
    // Makes a window of a class of ours whose messages come to WindowProc.
    void CreateOwnWindow(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent,
                         const RECT& place);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Registers a window class of ours once per process.
    static void RegisterOwnClass(const wchar_t* windowClass, HBRUSH background);

    Form& form_;
    const ControlRow& row_;
    HWND hwnd_ = nullptr;

private:
    HWND MakeWindow(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent, const RECT& place,
                    void* creationData);
    void Attach(HWND hwnd);
    static LRESULT CALLBACK OwnWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace tk
