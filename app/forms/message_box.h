#pragma once
// The program's one way to show a message box: the system's MessageBoxW,
// modal to the whole program. Tests redirect it to a recorder.
#include <functional>
#include <string>
#include <string_view>

namespace forms {

// Style values in the Windows message-box encoding.
inline constexpr unsigned kOkOnly = 0;          // MB_OK
inline constexpr unsigned kOkCancel = 1;        // MB_OKCANCEL
inline constexpr unsigned kExclamation = 48;    // MB_OK | MB_ICONEXCLAMATION
inline constexpr unsigned kInformation = 64;    // MB_OK | MB_ICONINFORMATION
inline constexpr unsigned kYesNoInformation = 68;  // MB_YESNO | MB_ICONINFORMATION

struct MessageBoxRequest {
    std::wstring prompt;
    unsigned style;
    std::wstring title;
    friend bool operator==(const MessageBoxRequest&, const MessageBoxRequest&) = default;
};

// Shows the box and returns the button pressed (IDOK, IDCANCEL, ...). Without
// a title the box bears the application title.
int MsgBox(std::wstring_view prompt, unsigned style, const wchar_t* title = nullptr);

// While alive, MsgBox hands every request to `sink` instead of the system.
class MessageBoxRedirect {
public:
    using Sink = std::function<int(const MessageBoxRequest&)>;
    explicit MessageBoxRedirect(Sink sink);
    ~MessageBoxRedirect();
    MessageBoxRedirect(const MessageBoxRedirect&) = delete;
    MessageBoxRedirect& operator=(const MessageBoxRedirect&) = delete;

private:
    Sink previous_;
};

}  // namespace forms
