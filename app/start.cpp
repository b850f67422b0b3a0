#include "app/start.h"

#include <windows.h>

#include "app/forms/event_loop.h"
#include "app/forms/message_box.h"
#include "app/numeric/runtime_fault.h"

namespace forms {

int Run(const ProjectHeader& header) {
    // Twips become pixels at the monitor's real DPI; the executable carries no
    // manifest, so the process says so itself.
    ::SetProcessDPIAware();
    try {
        header.showStartupWindow();
    } catch (const numeric::RuntimeFault&) {
        MsgBox(L"系统资源不足。", kExclamation);
        return 1;
    }
    RunEventLoop();
    return 0;
}

void Start(const ProjectHeader& header) { ::ExitProcess(static_cast<UINT>(Run(header))); }

}  // namespace forms
