#include "start.h"

#include <windows.h>

#include "event_loop.h"
#include "message_box.h"
#include "project_header.h"
#include "runtime_fault.h"

namespace forms {

void Start(const ProjectHeader& header) {
    // Twips become pixels at the monitor's real DPI; the executable carries no
    // manifest, so the process says so itself.
    ::SetProcessDPIAware();
    try {
        header.showStartupWindow();
    } catch (const RuntimeFault&) {
        MsgBox(L"系统资源不足。", kExclamation);
        ::ExitProcess(1);
    }
    RunEventLoop();
    ::ExitProcess(0);
}

}  // namespace forms
