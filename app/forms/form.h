#pragma once
// A window of the program: loaded from its window description by Show,
// destroyed with its controls by Unload. Each window class derives from Form
// and hands it the table of its Click handlers.
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/forms/click_handlers.h"
#include "app/forms/window_description.h"

namespace forms {

struct LoadedWindow;

class Form {
public:
    Form(const FormDescription& description, std::vector<ClickBinding> clickHandlers);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Loads the window when it is not loaded, makes it visible and active.
    void Show();
    // Destroys the window and its controls together with what they show;
    // when it was the program's last window, the event loop ends.
    void Unload();
    bool IsLoaded() const { return loaded_ != nullptr; }

    HWND Window() const;
    HACCEL Shortcuts() const;
    // The child window of a control by its name; null when not loaded.
    HWND Control(std::wstring_view name) const;

    // A text box's Text or a label's Caption.
    std::wstring Text(std::wstring_view control) const;
    void SetText(std::wstring_view control, std::wstring_view text);

    // Each enabled button and menu item without exactly one handler, each
    // handler that names no such control, item or the window: empty when the
    // wiring is whole.
    std::vector<std::wstring> WiringFaults() const;

    // The program's window behind a top-level window handle, if any.
    static Form* FromWindow(HWND window);
    // Number of the thread's loaded program windows.
    static int LoadedCount();

protected:
    virtual void Paint(HDC) {}
    // True when Paint covers the whole client area, so no background is erased first.
    virtual bool PaintsWholeClientArea() const { return false; }

private:
    void Load();
    HWND CreateFrameWindow(int dpi, HMENU menu);
    // Runs a handler; a runtime fault stops it and is reported.
    void RunClick(int handler);
    void ReportFault(const wchar_t* message, std::wstring_view box);
    int RowOf(HWND control) const;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnControlColour(HDC dc, HWND control);
    void OnDrawItem(const DRAWITEMSTRUCT& item);
    LRESULT OnDefaultButton() const;
    void OnActivate(WPARAM wParam);
    void OnMouseDown();
    void OnMouseUp(LPARAM lParam);
    void OnPaint();
    void OnNcDestroy();
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    const FormDescription& description_;
    std::vector<ClickBinding> clickHandlers_;
    // Which handler each control row, menu item and the window's own Click
    // runs: an index into clickHandlers_, or -1.
    std::vector<int> controlHandler_, menuHandler_;
    int windowHandler_ = -1;
    std::unique_ptr<LoadedWindow> loaded_;
};

}  // namespace forms
