#include "app/forms/form.h"

#include <windowsx.h>

#include <algorithm>
#include <new>

#include "app/forms/controls.h"
#include "app/forms/fault_report.h"
#include "app/forms/label_text.h"
#include "app/forms/loaded_window.h"
#include "app/forms/menu_bar.h"
#include "app/forms/message_box.h"
#include "app/forms/placement.h"
#include "app/forms/twips.h"
#include "app/forms/window_text.h"
#include "app/project_header.h"

namespace forms {
namespace {

using numeric::Fault;
using numeric::RuntimeFault;

void RegisterFormClass(const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (::GetClassInfoExW(::GetModuleHandleW(nullptr), name, &existing)) return;
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = proc;
    cls.hInstance = ::GetModuleHandleW(nullptr);
    cls.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    cls.lpszClassName = name;
    if (!::RegisterClassExW(&cls)) throw RuntimeFault(Fault::OutOfResources);
}

UniqueIcon LoadProgramIcon(int sizeMetricX, int sizeMetricY) {
    return UniqueIcon(static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr),
                                                      MAKEINTRESOURCEW(program::kProgramIconGroup), IMAGE_ICON,
                                                      ::GetSystemMetrics(sizeMetricX),
                                                      ::GetSystemMetrics(sizeMetricY), 0)));
}

// The index of the handler listed under `name`, or -1.
int HandlerNamed(const std::vector<ClickBinding>& handlers, std::wstring_view name) {
    const auto found = std::find_if(handlers.begin(), handlers.end(),
                                    [&](const ClickBinding& handler) { return name == handler.name; });
    return found == handlers.end() ? -1 : static_cast<int>(found - handlers.begin());
}

bool IsPressable(const ControlDescription& control) {
    return control.kind == ControlKind::CommandButton && control.enabled;
}

}  // namespace

Form::Form(const FormDescription& description, std::vector<ClickBinding> clickHandlers)
    : description_(description), clickHandlers_(std::move(clickHandlers)) {
    // Bound once by name, so a click needs no lookup and a name that matches
    // nothing shows in WiringFaults.
    for (const auto& control : description_.controls)
        controlHandler_.push_back(IsPressable(control) ? HandlerNamed(clickHandlers_, control.name) : -1);
    for (const MenuItemDescription* item : MenuItems(description_.menu))
        menuHandler_.push_back(HandlerNamed(clickHandlers_, item->name));
    windowHandler_ = HandlerNamed(clickHandlers_, kWindowClick);
}

Form::~Form() {
    // reset() lets go of the window before destroying it, so what the system
    // sends meanwhile takes the default course.
    loaded_.reset();
}

HWND Form::Window() const { return loaded_ ? loaded_->window.get() : nullptr; }

HACCEL Form::Shortcuts() const { return loaded_ ? loaded_->shortcuts.get() : nullptr; }

HWND Form::Control(std::wstring_view name) const {
    if (!loaded_) return nullptr;
    const auto rows = description_.controls;
    for (std::size_t i = 0; i < rows.size() && i < loaded_->controls.size(); ++i)
        if (name == rows[i].name) return loaded_->controls[i];
    return nullptr;
}

int Form::RowOf(HWND control) const {
    if (!loaded_) return -1;
    const auto& controls = loaded_->controls;
    const auto found = std::find(controls.begin(), controls.end(), control);
    return found == controls.end() ? -1 : static_cast<int>(found - controls.begin());
}

std::wstring Form::Text(std::wstring_view control) const {
    const HWND child = Control(control);
    return child ? WindowText(child) : std::wstring();
}

void Form::SetText(std::wstring_view control, std::wstring_view text) {
    if (const HWND child = Control(control)) ::SetWindowTextW(child, std::wstring(text).c_str());
}

std::vector<std::wstring> Form::WiringFaults() const {
    std::vector<std::wstring> faults;
    std::vector<std::wstring_view> clickable;
    for (const auto& control : description_.controls)
        if (IsPressable(control)) clickable.push_back(control.name);
    for (const MenuItemDescription* item : MenuItems(description_.menu)) clickable.push_back(item->name);
    for (const auto name : clickable) {
        const auto count = std::count_if(clickHandlers_.begin(), clickHandlers_.end(),
                                         [&](const ClickBinding& handler) { return name == handler.name; });
        if (count != 1) faults.push_back(std::wstring(name) + L": " + std::to_wstring(count) + L" handlers");
    }
    for (const auto& handler : clickHandlers_) {
        if (std::wstring_view(handler.name) == kWindowClick) continue;
        if (std::find(clickable.begin(), clickable.end(), handler.name) == clickable.end())
            faults.push_back(std::wstring(handler.name) + L": names nothing that can be clicked");
    }
    return faults;
}

Form* Form::FromWindow(HWND window) {
    if (!window || ::GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Form::WindowProc))
        return nullptr;
    return reinterpret_cast<Form*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

int Form::LoadedCount() {
    int count = 0;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM counter) -> BOOL {
            if (const Form* form = FromWindow(window); form && form->IsLoaded()) ++*reinterpret_cast<int*>(counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

void Form::Show() {
    const bool fresh = !loaded_;
    if (fresh) Load();
    const HWND window = Window();
    if (::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
    ::ShowWindow(window, SW_SHOW);
    ::BringWindowToTop(window);
    ::SetForegroundWindow(window);
    if (fresh) {
        const HWND first = FirstFocus(description_.controls, loaded_->controls);
        ::SetFocus(first ? first : window);
    }
}

void Form::Unload() {
    if (!loaded_) return;
    loaded_.reset();
    // The program ends once its last window has gone.
    if (LoadedCount() == 0) ::PostQuitMessage(0);
}

void Form::Load() {
    RegisterFormClass(description_.name, &Form::WindowProc);
    const int dpi = ScreenDpi();
    MenuBar bar = BuildMenuBar(description_.menu);
    // Messages that arrive while the window is being made find it here.
    loaded_ = std::make_unique<LoadedWindow>();
    loaded_->shortcuts = std::move(bar.shortcuts);
    // A window that never opened is only released, not unloaded: it must not
    // end the event loop, nor close the box that reports the failure.
    try {
        const HWND window = CreateFrameWindow(dpi, bar.menu.get());
        bar.menu.release();  // the window owns its menu bar now
        if (description_.programIcon) {
            loaded_->bigIcon = LoadProgramIcon(SM_CXICON, SM_CYICON);
            loaded_->smallIcon = LoadProgramIcon(SM_CXSMICON, SM_CYSMICON);
            ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(loaded_->bigIcon.get()));
            ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(loaded_->smallIcon.get()));
        }
        loaded_->controls = CreateControls(window, description_, dpi, loaded_->fonts);
    } catch (...) {
        loaded_.reset();
        throw;
    }
}

HWND Form::CreateFrameWindow(int dpi, HMENU menu) {
    const bool sizable = description_.border == BorderStyle::Sizable;
    // The maximize button is off: nothing in the window grows with it.
    // No WS_CLIPCHILDREN: a group box paints no interior, so the window paints it.
    const DWORD style = sizable ? (WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX) : WS_POPUP;
    const DWORD exStyle = description_.showInTaskbar ? 0 : WS_EX_TOOLWINDOW;
    const FramePlace frame = InitialFrame(description_, style, exStyle, menu != nullptr, dpi);
    // The system places only overlapped windows: a borderless window is
    // created as one, then loses its frame where it was put.
    const HWND window = ::CreateWindowExW(exStyle, description_.name, description_.caption,
                                          sizable ? style : WS_OVERLAPPED, frame.x, frame.y, frame.width,
                                          frame.height, nullptr, menu, ::GetModuleHandleW(nullptr), this);
    if (!window) throw RuntimeFault(Fault::OutOfResources);
    if (!sizable) {
        ::SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(style));
        ::SetWindowPos(window, nullptr, 0, 0, frame.width, frame.height,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    return window;
}

void Form::RunClick(int handler) {
    if (handler < 0) return;
    // A failing step stops the handler; the report leaves every box and label
    // as it was at that moment and the program goes on.
    try {
        clickHandlers_[static_cast<std::size_t>(handler)].run();
    } catch (const BoxFault& fault) {
        ReportFault(FaultText(fault.kind()), fault.box());
    } catch (const RuntimeFault& fault) {
        ReportFault(FaultText(fault.kind()), {});
    } catch (const std::bad_alloc&) {
        ReportFault(FaultText(Fault::OutOfResources), {});
    }
}

void Form::ReportFault(const wchar_t* message, std::wstring_view box) {
    MsgBox(message, kExclamation, description_.faultTitle);
    if (const HWND target = Control(box)) {
        ::SetFocus(target);
        ::SendMessageW(target, EM_SETSEL, 0, -1);
    }
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = Window();
    switch (message) {
        case WM_COMMAND: OnCommand(wParam, lParam); return 0;
        case WM_CTLCOLORSTATIC: return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_DRAWITEM: OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case DM_GETDEFID: return OnDefaultButton();
        case WM_ACTIVATE: OnActivate(wParam); return 0;
        case WM_LBUTTONDOWN: OnMouseDown(); return 0;
        case WM_LBUTTONUP: OnMouseUp(lParam); return 0;
        case WM_ERASEBKGND:
            if (PaintsWholeClientArea()) return 1;
            return ::DefWindowProcW(window, message, wParam, lParam);
        case WM_PAINT: OnPaint(); return 0;
        case WM_CLOSE: Unload(); return 0;
        case WM_NCDESTROY: OnNcDestroy(); return 0;
        default: return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

void Form::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A button's click comes with the button's window; a menu item or its
    // shortcut without one. Enter with no default button comes as IDOK with
    // no window, which is no menu item's id: it presses nothing.
    if (lParam) {
        const int row = static_cast<int>(LOWORD(wParam)) - ControlId(0);
        if (HIWORD(wParam) == BN_CLICKED && row >= 0 && static_cast<std::size_t>(row) < controlHandler_.size())
            RunClick(controlHandler_[static_cast<std::size_t>(row)]);
        return;
    }
    const int item = static_cast<int>(LOWORD(wParam)) - MenuCommandId(0);
    if (item >= 0 && static_cast<std::size_t>(item) < menuHandler_.size())
        RunClick(menuHandler_[static_cast<std::size_t>(item)]);
}

LRESULT Form::OnControlColour(HDC dc, HWND control) {
    const int row = RowOf(control);
    if (row >= 0) {
        if (const HBRUSH brush = ControlBrush(description_.controls[static_cast<std::size_t>(row)], dc))
            return reinterpret_cast<LRESULT>(brush);
    }
    return ::DefWindowProcW(Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
}

void Form::OnDrawItem(const DRAWITEMSTRUCT& item) {
    // Only the result labels are drawn by the window.
    if (item.CtlType != ODT_STATIC) return;
    const auto background = reinterpret_cast<HBRUSH>(OnControlColour(item.hDC, item.hwndItem));
    DrawLabelText(item.hDC, item.hwndItem, item.rcItem, background);
}

LRESULT Form::OnDefaultButton() const {
    // IsDialogMessage sends Enter to the default push button. The window has
    // none of its own: the push button that has the focus is the default one,
    // however the focus came to it, so Enter presses it as Space does; with
    // the focus anywhere else Enter presses nothing.
    const HWND focus = ::GetFocus();
    const int row = RowOf(focus);
    if (row < 0 || description_.controls[static_cast<std::size_t>(row)].kind != ControlKind::CommandButton) return 0;
    return MAKELRESULT(::GetDlgCtrlID(focus), DC_HASDEFID);
}

void Form::OnActivate(WPARAM wParam) {
    // Keep the keyboard focus on the control that had it, as a dialog does.
    const HWND window = Window();
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        if (focus && ::IsChild(window, focus)) loaded_->focusBeforeDeactivation = focus;
        return;
    }
    if (HIWORD(wParam)) return;  // minimized
    HWND target = loaded_->focusBeforeDeactivation;
    if (!target || !::IsWindow(target) || !::IsChild(window, target))
        target = FirstFocus(description_.controls, loaded_->controls);
    ::SetFocus(target ? target : window);
}

void Form::OnMouseDown() {
    // A click is a press and a release both inside the window: the capture
    // brings the release here wherever it happens.
    if (windowHandler_ >= 0) ::SetCapture(Window());
}

void Form::OnMouseUp(LPARAM lParam) {
    const HWND window = Window();
    if (::GetCapture() != window) return;
    ::ReleaseCapture();
    RECT client;
    ::GetClientRect(window, &client);
    if (::PtInRect(&client, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) RunClick(windowHandler_);
}

void Form::OnPaint() {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(Window(), &paint);
    Paint(dc);
    ::EndPaint(Window(), &paint);
}

void Form::OnNcDestroy() {
    // Destroyed by the system rather than by Unload: the handle is gone already.
    (void)loaded_->window.release();
    loaded_.reset();
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        form->loaded_->window.reset(window);
    }
    // While Unload destroys the window the form has let go of it already, so
    // what the system sends meanwhile takes the default course.
    Form* form = reinterpret_cast<Form*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form || form->Window() != window) return ::DefWindowProcW(window, message, wParam, lParam);
    return form->HandleMessage(message, wParam, lParam);
}

}  // namespace forms
