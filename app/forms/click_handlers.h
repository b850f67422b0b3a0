#pragma once
// How a window's Click events reach its handlers: each window class lists
// its handlers by the name of the control or menu item (or "Form" for the
// window itself), and the window layer binds them once, by name, when the
// window object is made. Form::WiringFaults names every clickable control or
// item without exactly one handler, and every handler that names nothing.
#include <functional>
#include <vector>

namespace forms {

// The name under which a window's own Click is listed.
inline constexpr wchar_t kWindowClick[] = L"Form";

template <class FormClass>
struct ClickHandler {
    const wchar_t* name;
    void (FormClass::*handler)();
};

// A handler bound to one window object.
struct ClickBinding {
    const wchar_t* name;
    std::function<void()> run;
};

template <class FormClass, std::size_t N>
std::vector<ClickBinding> BindClickHandlers(FormClass& form, const ClickHandler<FormClass> (&handlers)[N]) {
    std::vector<ClickBinding> bound;
    for (const auto& row : handlers) bound.push_back({row.name, [&form, handler = row.handler] { (form.*handler)(); }});
    return bound;
}

}  // namespace forms
