#include "app/forms/form.h"

#include <windowsx.h>

#include <algorithm>
#include <functional>
#include <new>
#include <numeric>
#include <utility>

#include "app/forms/contrast_colour.h"
#include "app/forms/label_text.h"
#include "app/forms/message_box.h"
#include "app/numeric/number_text.h"
#include "app/project_header.h"
#include "app/forms/twips.h"
#include "app/forms/user_locale.h"
#include "app/forms/window_text.h"

namespace forms {
namespace {

using numeric::LeadingNumber;
using numeric::StrictToSingle;

constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, so Enter and Esc press nothing
constexpr BYTE kGb2312 = GB2312_CHARSET;

// A conversion of one coefficient box that failed: the report puts the focus there.
class BoxFault : public RuntimeFault {
public:
    BoxFault(Fault kind, std::wstring_view box) : RuntimeFault(kind), box_(box) {}
    const std::wstring& box() const { return box_; }

private:
    std::wstring box_;
};

const wchar_t* FaultText(Fault kind) {
    switch (kind) {
        case Fault::InvalidNumber: return L"请输入有效的数字。";
        case Fault::ValueOutOfRange: return L"数值超出范围。";
        case Fault::ResultOutOfRange: return L"计算结果超出范围。";
        case Fault::OutOfResources: return L"系统资源不足。";
    }
    return L"";
}

// Text boxes and buttons: the kinds of control that can take the focus.
bool IsBoxOrButton(const ControlDescription& c) {
    return c.kind == ControlKind::TextBox || c.kind == ControlKind::CommandButton;
}

bool IsFocusable(const ControlDescription& c) { return IsBoxOrButton(c) && c.enabled; }

bool BlackOn(COLORREF background) {
    return BlackContrastsMore({GetRValue(background), GetGValue(background), GetBValue(background)});
}

bool FaceInstalled(const wchar_t* face) {
    LOGFONTW query{};
    query.lfCharSet = kGb2312;
    lstrcpynW(query.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    ScreenDc screen;
    ::EnumFontFamiliesExW(
        screen.get(), &query,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM result) -> int {
            *reinterpret_cast<bool*>(result) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

UniqueFont CreateProgramFont(const FontDescription& font, int dpi) {
    const bool useFallback = font.fallbackFace && !FaceInstalled(font.face);
    const wchar_t* face = useFallback ? font.fallbackFace : font.face;
    const int weight = useFallback ? font.fallbackWeight : font.weight;
    return UniqueFont(::CreateFontW(PointsToFontHeight(font.centipoints, dpi), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                                    kGb2312, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    DEFAULT_PITCH | FF_DONTCARE, face));
}

struct ChildClass {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

// A label with a background of its own is a result label: the window draws
// it, so that a text wider than the label is marked as cut.
bool IsResultLabel(const ControlDescription& c) {
    return c.kind == ControlKind::Label && c.background != kDefaultBackground;
}

ChildClass ChildClassOf(const ControlDescription& c) {
    switch (c.kind) {
        case ControlKind::Label:
            return {L"STATIC", static_cast<DWORD>(IsResultLabel(c) ? SS_OWNERDRAW : SS_LEFTNOWORDWRAP) | SS_NOPREFIX, 0};
        case ControlKind::TextBox: return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
        case ControlKind::CommandButton: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
        case ControlKind::Frame: return {L"BUTTON", BS_GROUPBOX, 0};
        case ControlKind::Line: return {L"STATIC", SS_LEFT, 0};
    }
    return {L"STATIC", 0, 0};
}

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

// Moves a window right and down just enough that its whole frame lies on the
// work area of its monitor, and no further.
RECT ShiftOntoWorkArea(RECT window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!::GetMonitorInfoW(::MonitorFromRect(&window, MONITOR_DEFAULTTOPRIMARY), &monitor)) return window;
    ::OffsetRect(&window, std::max(0L, monitor.rcWork.left - window.left), std::max(0L, monitor.rcWork.top - window.top));
    return window;
}

UniqueIcon LoadProgramIcon(int sizeMetricX, int sizeMetricY) {
    return UniqueIcon(static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr),
                                                      MAKEINTRESOURCEW(program::kProgramIconGroup), IMAGE_ICON,
                                                      ::GetSystemMetrics(sizeMetricX),
                                                      ::GetSystemMetrics(sizeMetricY), 0)));
}

}  // namespace

Form::Form(const FormDescription& description) : description_(description) {}

Form::~Form() {
    if (window_) ::DestroyWindow(window_);
}

HMENU Form::MenuBar() const { return window_ ? ::GetMenu(window_) : nullptr; }

HWND Form::Control(std::wstring_view name) const {
    if (!window_) return nullptr;
    const auto& controls = description_.controls;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (name == controls[i].name) return controls_[i];
    return nullptr;
}

int Form::ControlIndex(HWND control) const {
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

std::wstring Form::Text(std::wstring_view control) const {
    const HWND child = Control(control);
    return child ? WindowText(child) : std::wstring();
}

void Form::SetText(std::wstring_view control, std::wstring_view text) {
    if (const HWND child = Control(control)) ::SetWindowTextW(child, std::wstring(text).c_str());
}

float Form::ReadSingle(std::wstring_view box) const {
    try {
        return StrictToSingle(Text(box), UserDecimalSeparator());
    } catch (const RuntimeFault& fault) {
        throw BoxFault(fault.kind(), box);
    }
}

FixedDecimal Form::ReadFixed(std::wstring_view box) const {
    try {
        return FixedDecimal::FromDouble(LeadingNumber(Text(box)));
    } catch (const RuntimeFault& fault) {
        throw BoxFault(fault.kind(), box);
    }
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
    const bool fresh = !window_;
    if (fresh) Load();
    if (::IsIconic(window_)) ::ShowWindow(window_, SW_RESTORE);
    ::ShowWindow(window_, SW_SHOW);
    ::BringWindowToTop(window_);
    ::SetForegroundWindow(window_);
    if (fresh) {
        const HWND first = FirstFocus();
        ::SetFocus(first ? first : window_);
    }
}

void Form::Unload() {
    if (!window_) return;
    Destroy();
    // The process ends once its last window has gone.
    if (LoadedCount() == 0) ::PostQuitMessage(0);
}

void Form::Destroy() {
    if (window_) ::DestroyWindow(window_);  // its controls and menu bar go with it
    fonts_.clear();
    accelerators_.reset();
    bigIcon_.reset();
    smallIcon_.reset();
    focusBeforeDeactivation_ = nullptr;
}

void Form::Load() {
    RegisterFormClass(description_.name, &Form::WindowProc);
    const int dpi = ScreenDpi();
    const bool sizable = description_.border == BorderStyle::Sizable;
    // The maximize button is off: nothing in the window grows with it.
    // No WS_CLIPCHILDREN: a group box paints no interior, so the window paints it.
    const DWORD style = sizable ? (WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX) : WS_POPUP;
    // A borderless window is created overlapped, so that the system places it.
    const DWORD createStyle = sizable ? style : WS_OVERLAPPED;
    const DWORD exStyle = description_.showInTaskbar ? 0 : WS_EX_TOOLWINDOW;

    UniqueMenu menu = BuildMenuBar();

    RECT frame{0, 0, TwipsToPixels(description_.clientWidth, dpi), TwipsToPixels(description_.clientHeight, dpi)};
    ::AdjustWindowRectEx(&frame, style, menu != nullptr, exStyle);
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
    if (description_.placement == Placement::ClientAt) {
        // The client corner where the description puts it, unless the frame
        // above or left of it would leave the screen.
        ::OffsetRect(&frame, TwipsToPixels(description_.clientLeft, dpi), TwipsToPixels(description_.clientTop, dpi));
        frame = ShiftOntoWorkArea(frame);
        x = frame.left;
        y = frame.top;
    }
    const HWND created = ::CreateWindowExW(exStyle, description_.name, description_.caption, createStyle, x, y,
                                           frame.right - frame.left, frame.bottom - frame.top, nullptr, menu.get(),
                                           ::GetModuleHandleW(nullptr), this);
    if (!created) {
        accelerators_.reset();
        throw RuntimeFault(Fault::OutOfResources);
    }
    menu.release();  // the window owns its menu bar now
    if (!sizable) {
        // The system places only overlapped windows: the borderless window is
        // created as one, then loses its frame where it was put.
        ::SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(WS_POPUP));
        ::SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    if (description_.programIcon) {
        bigIcon_ = LoadProgramIcon(SM_CXICON, SM_CYICON);
        smallIcon_ = LoadProgramIcon(SM_CXSMICON, SM_CYSMICON);
        ::SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
        ::SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
    }
    try {
        CreateControls(dpi);
    } catch (...) {
        // Not Unload: a window that never opened must not end the event loop,
        // nor close the box that reports the failure.
        Destroy();
        throw;
    }
    ApplyStacking();
}

UniqueMenu Form::BuildMenuBar() {
    // Top menus hold the items that follow them; each item's shortcut is shown
    // beside its caption and goes into the window's shortcut table.
    const auto& entries = description_.menu;
    if (entries.empty()) return {};
    UniqueMenu bar(::CreateMenu());
    std::vector<HMENU> popups;
    std::vector<ACCEL> shortcuts;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const auto id = static_cast<WORD>(MenuCommandId(i));
        if (!entry.parent) {
            const HMENU popup = ::CreatePopupMenu();
            ::AppendMenuW(bar.get(), MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), entry.caption);
            popups.push_back(popup);
            continue;
        }
        std::wstring caption = entry.caption;
        if (entry.ctrlShortcut) {
            caption += L"\tCtrl+";
            caption += entry.ctrlShortcut;
            shortcuts.push_back({FVIRTKEY | FCONTROL, static_cast<WORD>(entry.ctrlShortcut), id});
        }
        ::AppendMenuW(popups.back(), MF_STRING | (entry.checked ? MF_CHECKED : MF_UNCHECKED), id, caption.c_str());
    }
    if (!shortcuts.empty())
        accelerators_.reset(::CreateAcceleratorTableW(shortcuts.data(), static_cast<int>(shortcuts.size())));
    return bar;
}

void Form::CreateControls(int dpi) {
    const auto& controls = description_.controls;
    controls_.assign(controls.size(), nullptr);
    std::vector<std::pair<const FontDescription*, HFONT>> fontOf;
    auto fontFor = [&](const FontDescription* font) -> HFONT {
        if (!font) return nullptr;
        for (const auto& [description, handle] : fontOf)
            if (description == font) return handle;
        fonts_.push_back(CreateProgramFont(*font, dpi));
        fontOf.emplace_back(font, fonts_.back().get());
        return fonts_.back().get();
    };
    auto px = [dpi](int twips) { return TwipsToPixels(twips, dpi); };

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& c = controls[i];
        int originX = 0, originY = 0;
        if (c.container) {
            for (const auto& frame : controls)
                if (std::wstring_view(frame.name) == c.container) originX = frame.left, originY = frame.top;
        }
        RECT r{};
        if (c.kind == ControlKind::Line) {
            // A one-pixel bar from the start point up to (not including) the end point.
            r = {px(originX + c.left), px(originY + c.top), px(originX + c.width), px(originY + c.top) + 1};
        } else {
            const int left = px(originX + c.left), top = px(originY + c.top);
            r = {left, top, left + px(c.width), top + px(c.height)};
        }
        const ChildClass cls = ChildClassOf(c);
        DWORD style = cls.style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        if (!c.enabled) style = (style & ~static_cast<DWORD>(WS_TABSTOP)) | WS_DISABLED;
        const HWND child = ::CreateWindowExW(
            cls.exStyle, cls.className, c.kind == ControlKind::Line ? L"" : c.caption, style, r.left, r.top,
            r.right - r.left, r.bottom - r.top, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i)), ::GetModuleHandleW(nullptr), nullptr);
        if (!child) throw RuntimeFault(Fault::OutOfResources);
        controls_[i] = child;
        const HFONT font = fontFor(c.font ? c.font : description_.font);
        if (font) ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

void Form::ApplyStacking() {
    // Focusable controls first, in tab order (the Tab key follows the stacking
    // order); then everything else in the description's stacking order.
    const auto& controls = description_.controls;
    std::vector<std::size_t> order(controls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const bool fa = IsBoxOrButton(controls[a]);
        const bool fb = IsBoxOrButton(controls[b]);
        if (fa != fb) return fa;
        return fa && controls[a].tabIndex < controls[b].tabIndex;
    });
    HWND above = HWND_TOP;
    for (const std::size_t i : order) {
        ::SetWindowPos(controls_[i], above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = controls_[i];
    }
}

HWND Form::FirstFocus() const {
    const auto& controls = description_.controls;
    HWND first = nullptr;
    int lowest = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!IsFocusable(controls[i]) || (first && controls[i].tabIndex >= lowest)) continue;
        first = controls_[i];
        lowest = controls[i].tabIndex;
    }
    return first;
}

void Form::RunHandler(std::wstring_view name) {
    // A failing step stops the handler; the report leaves every box and label
    // as it was at that moment and the program goes on.
    try {
        if (name.empty())
            WindowClick();
        else
            Click(name);
    } catch (const BoxFault& fault) {
        ReportFault(fault.kind(), fault.box());
    } catch (const RuntimeFault& fault) {
        ReportFault(fault.kind(), {});
    } catch (const std::bad_alloc&) {
        ReportFault(Fault::OutOfResources, {});
    }
}

void Form::ReportFault(Fault kind, std::wstring_view box) {
    MsgBox(FaultText(kind), kExclamation, description_.faultTitle);
    if (const HWND target = Control(box)) {
        ::SetFocus(target);
        ::SendMessageW(target, EM_SETSEL, 0, -1);
    }
}

LRESULT Form::DefaultButtonId() const {
    const HWND focus = ::GetFocus();
    const int index = ControlIndex(focus);
    if (index < 0 || description_.controls[static_cast<std::size_t>(index)].kind != ControlKind::CommandButton) return 0;
    return MAKELRESULT(::GetDlgCtrlID(focus), DC_HASDEFID);
}

LRESULT Form::ControlColour(HDC dc, HWND control) {
    const int index = ControlIndex(control);
    if (index >= 0) {
        const auto& c = description_.controls[static_cast<std::size_t>(index)];
        if (c.kind == ControlKind::Line) {
            if (c.background == kDefaultBackground)
                return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(
                ::GetStockObject(BlackOn(::GetSysColor(c.background)) ? BLACK_BRUSH : WHITE_BRUSH));
        }
        if (c.background != kDefaultBackground) {
            const COLORREF background = ::GetSysColor(c.background);
            ::SetBkColor(dc, background);
            ::SetTextColor(dc, BlackOn(background) ? RGB(0, 0, 0) : RGB(255, 255, 255));
            return reinterpret_cast<LRESULT>(::GetSysColorBrush(c.background));
        }
    }
    return ::DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const auto& controls = description_.controls;
            const auto& menu = description_.menu;
            if (lParam) {
                const int index = id - kFirstControlId;
                if (HIWORD(wParam) == BN_CLICKED && index >= 0 && static_cast<std::size_t>(index) < controls.size() &&
                    controls[static_cast<std::size_t>(index)].kind == ControlKind::CommandButton)
                    RunHandler(controls[static_cast<std::size_t>(index)].name);
            } else {
                const int index = id - MenuCommandId(0);
                if (index >= 0 && static_cast<std::size_t>(index) < menu.size())
                    RunHandler(menu[static_cast<std::size_t>(index)].name);
            }
            return 0;
        }
        case WM_CTLCOLORSTATIC:
            return ControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.CtlType != ODT_STATIC) return FALSE;
            const auto background = reinterpret_cast<HBRUSH>(ControlColour(item.hDC, item.hwndItem));
            DrawLabelText(item.hDC, item.hwndItem, item.rcItem, background);
            return TRUE;
        }
        case DM_GETDEFID:
            // IsDialogMessage sends Enter to the default push button. The window
            // has none of its own: the push button that has the focus is the
            // default one, however the focus came to it, so Enter presses it as
            // Space does; anywhere else Enter presses nothing.
            return DefaultButtonId();
        case WM_CLOSE:
            Unload();
            return 0;
        case WM_ACTIVATE:
            // Keep the keyboard focus on the control that had it, as a dialog does.
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = ::GetFocus();
                if (focus && ::IsChild(window_, focus)) focusBeforeDeactivation_ = focus;
            } else if (!HIWORD(wParam)) {
                HWND target = focusBeforeDeactivation_;
                if (!target || !::IsWindow(target) || !::IsChild(window_, target)) target = FirstFocus();
                ::SetFocus(target ? target : window_);
            }
            return 0;
        case WM_LBUTTONDOWN:
            // A click is a press and a release both inside the window: the
            // capture brings the release here wherever it happens.
            ::SetCapture(window_);
            return 0;
        case WM_LBUTTONUP:
            if (::GetCapture() == window_) {
                ::ReleaseCapture();
                RECT client;
                ::GetClientRect(window_, &client);
                if (::PtInRect(&client, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) RunHandler({});
            }
            return 0;
        case WM_ERASEBKGND:
            if (PaintsWholeClientArea()) return 1;
            return ::DefWindowProcW(window_, message, wParam, lParam);
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = ::BeginPaint(window_, &paint);
            Paint(dc);
            ::EndPaint(window_, &paint);
            return 0;
        }
        case WM_NCDESTROY:
            window_ = nullptr;
            controls_.clear();
            return 0;
        default:
            return ::DefWindowProcW(window_, message, wParam, lParam);
    }
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        form->window_ = window;
    }
    Form* form = reinterpret_cast<Form*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form || form->window_ != window) return ::DefWindowProcW(window, message, wParam, lParam);
    return form->HandleMessage(message, wParam, lParam);
}

}  // namespace forms
