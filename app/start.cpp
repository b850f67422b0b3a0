#include "app/start.h"

#include <windows.h>

#include "app/forms/event_loop.h"
#include "app/forms/fault_report.h"
#include "app/forms/message_box.h"

namespace forms {

int Run(const ProjectHeader& header) {
    // Twips become pixels at the monitor's real DPI; the executable carries no
    // manifest, so the process says so itself.
    ::SetProcessDPIAware();
    try {
        header.showStartupWindow();
    } catch (const numeric::RuntimeFault& fault) {
        MsgBox(FaultText(fault.kind()), kExclamation);
        return 1;
    }
    RunEventLoop();
    return 0;
}

void Start(const ProjectHeader& header) { ::ExitProcess(static_cast<UINT>(Run(header))); }

}  // namespace forms
