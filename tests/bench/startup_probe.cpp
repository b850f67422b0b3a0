// Drives one run of the program for the benchmark script: starts it, waits
// until its first window is idle, then (on the script's word, once it has read
// the process's memory) opens the About window and finally closes everything.
// Prints one line per step: "idle MS", "about MS".
#include <windows.h>

#include <cstdio>


namespace {

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

HWND WaitForWindow(const wchar_t* className, HANDLE process) {
    for (int tries = 0; tries < 3000; ++tries) {
        if (const HWND window = ::FindWindowW(className, nullptr); window && ::IsWindowVisible(window)) return window;
        if (::WaitForSingleObject(process, 10) != WAIT_TIMEOUT) break;
    }
    return nullptr;
}

// The script answers each line once it has measured.
void WaitForScript() {
    char line[16];
    std::fgets(line, sizeof(line), stdin);
}

// The About item's command, read off the window's own menu bar: the second
// item of the help menu.
UINT AboutCommand(HWND window) {
    return ::GetMenuItemID(::GetSubMenu(::GetMenu(window), 1), 1);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM.exe\n");
        return 2;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start, now;
    ::QueryPerformanceCounter(&start);
    if (!::CreateProcessW(argv[1], nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "startup_probe: cannot start the program\n");
        return 1;
    }
    ::WaitForInputIdle(process.hProcess, 30000);
    const HWND linear = WaitForWindow(L"Form1", process.hProcess);
    ::QueryPerformanceCounter(&now);
    if (!linear) return 1;
    std::printf("idle %.1f\n", Milliseconds(start, now));
    std::fflush(stdout);
    WaitForScript();

    ::QueryPerformanceCounter(&start);
    ::PostMessageW(linear, WM_COMMAND, AboutCommand(linear), 0);
    const HWND about = WaitForWindow(L"Form3", process.hProcess);
    if (!about) return 1;
    ::SendMessageW(about, WM_NULL, 0, 0);  // returns once the window has handled its queue
    ::QueryPerformanceCounter(&now);
    std::printf("about %.1f\n", Milliseconds(start, now));
    std::fflush(stdout);
    WaitForScript();

    ::PostMessageW(about, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ::PostMessageW(about, WM_LBUTTONUP, 0, 0);
    ::PostMessageW(linear, WM_CLOSE, 0, 0);
    const bool ended = ::WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return ended ? 0 : 1;
}
