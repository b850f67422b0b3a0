#pragma once
// A window of the program: loaded from its window description by Show,
// destroyed with its controls by Unload. Each window class derives from Form
// and routes the clicks of its controls and menu entries to its handlers.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/numeric/fixed_decimal.h"
#include "app/numeric/runtime_fault.h"
#include "app/forms/win_handle.h"
#include "app/forms/window_description.h"

namespace forms {

using numeric::Fault;
using numeric::FixedDecimal;
using numeric::RuntimeFault;

// One row of a window's table of handlers: a control or menu entry by name
// and the handler its Click runs.
template <class FormClass>
struct ClickHandler {
    const wchar_t* name;
    void (FormClass::*handler)();
};

// Runs the handler that `handlers` lists for `name`, if any.
template <class FormClass, std::size_t N>
void RunClickHandler(FormClass& form, const ClickHandler<FormClass> (&handlers)[N], std::wstring_view name) {
    for (const auto& row : handlers)
        if (name == row.name) return (form.*row.handler)();
}

class Form {
public:
    explicit Form(const FormDescription& description);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Loads the window when it is not loaded, makes it visible and active.
    void Show();
    // Destroys the window and its controls together with what they show.
    void Unload();
    bool IsLoaded() const { return window_ != nullptr; }

    const FormDescription& Description() const { return description_; }
    HWND Window() const { return window_; }
    HMENU MenuBar() const;
    HACCEL Accelerators() const { return accelerators_.get(); }
    // The child window of a control by its name; null when not loaded.
    HWND Control(std::wstring_view name) const;

    // A text box's Text or a label's Caption.
    std::wstring Text(std::wstring_view control) const;
    void SetText(std::wstring_view control, std::wstring_view text);

    // The program's window behind a top-level window handle, if any.
    static Form* FromWindow(HWND window);
    // Number of the thread's loaded program windows.
    static int LoadedCount();

protected:
    // The Click of a control or a menu entry, by name.
    virtual void Click(std::wstring_view name) = 0;
    // A click on the window's own client area.
    virtual void WindowClick() {}
    virtual void Paint(HDC) {}
    // True when Paint covers the whole client area, so no background is erased first.
    virtual bool PaintsWholeClientArea() const { return false; }

    // Conversions of a coefficient box's text: a failure names the box, so
    // the report puts the focus there.
    float ReadSingle(std::wstring_view box) const;
    FixedDecimal ReadFixed(std::wstring_view box) const;

private:
    void Load();
    // Destroys the window and releases what it held, without ending the event loop.
    void Destroy();
    void CreateControls(int dpi);
    void ApplyStacking();
    UniqueMenu BuildMenuBar();
    HWND FirstFocus() const;
    void RunHandler(std::wstring_view name);
    void ReportFault(Fault kind, std::wstring_view box);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT ControlColour(HDC dc, HWND control);
    LRESULT DefaultButtonId() const;
    int ControlIndex(HWND control) const;
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    const FormDescription& description_;
    HWND window_ = nullptr;
    std::vector<HWND> controls_;  // parallel to description_.controls
    std::vector<UniqueFont> fonts_;
    UniqueAccelerators accelerators_;
    UniqueIcon bigIcon_, smallIcon_;
    HWND focusBeforeDeactivation_ = nullptr;
};

}  // namespace forms
