/*
 * Passes each queued message through its top-level program window's shortcuts and dialog keys
 * before ordinary translation and dispatch, until GetMessage returns zero or an error.
 */
#include "app/forms/event_loop.h"

#include "app/forms/form.h"

namespace forms {

void RouteMessage(MSG& message) {
    // Keys typed in a child control are matched against its top-level form.
    const HWND root = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (const Form* form = Form::FromWindow(root)) {
        if (const HACCEL shortcuts = form->Shortcuts();
            shortcuts && root == ::GetActiveWindow() && ::TranslateAcceleratorW(root, shortcuts, &message))
            return;
        if (::IsDialogMessageW(root, &message)) return;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

void RunEventLoop() {
    // Unloading the last window posts WM_QUIT.
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) RouteMessage(message);
}

}  // namespace forms
