#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "control.h"
#include "failure.h"
#include "layout.h"

namespace tk {

// A top-level window built from a form definition: every control at its place, stacked and
// in tab order as the definition gives them, its events delivered to the bound handlers.
class Form {
public:
    explicit Form(const FormDefinition& definition) : definition_(definition) {}
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void Create();
    void Show();

    HWND Handle() const { return hwnd_; }
    HFONT Font() const { return font_; }
    int IdOf(const ControlRow& row) const;

    // The control of that name (and index, in a group), as the kind the caller works with.
    template <class ControlType>
    ControlType& Get(std::wstring_view name, int index = kNoIndex) const {
        auto* control = dynamic_cast<ControlType*>(Find(name, index));
        if (!control) Fail(L"窗体中没有这个控件：" + std::wstring(name));
        return *control;
    }

    // Runs the handler bound to this event of this control, if there is one.
    void Raise(const Control& source, Event event, const MouseArgs& args = {});

    // Keyboard navigation between the controls; true when the key was used up.
    bool PreTranslate(const MSG& message);

private:
    Control* Find(std::wstring_view name, int index) const;
    std::unique_ptr<Control> Make(const ControlRow& row);
    RECT PlaceOf(const ControlRow& row) const;
    void Stack();
    std::vector<Control*> TabOrder() const;
    void MoveFocus(bool backwards);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    const FormDefinition& definition_;
    std::vector<std::unique_ptr<Control>> controls_;
    HWND hwnd_ = nullptr;
    HFONT font_ = nullptr;
    HWND lastFocus_ = nullptr;
};

}  // namespace tk
