#pragma once
#include <windows.h>

namespace forms {

// Routes one message as the program's loop does: the shortcut keys of the
// active program window first (so Ctrl+A in a text box is only the shortcut),
// then dialog keys (Tab, Shift+Tab, Enter and Space on a button), then the
// window itself.
void RouteMessage(MSG& message);

// Runs the event loop until the last window of the program has been unloaded.
void RunEventLoop();

}  // namespace forms
