/*
 * Sizes a window's frame from its client size in twips at the given DPI, then leaves it to the
 * system or puts the client corner at the described point, shifted onto its monitor's work area.
 */
#include "app/forms/placement.h"

#include <algorithm>

#include "app/forms/twips.h"

namespace forms {
namespace {

RECT ShiftOntoWorkArea(RECT frame) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    // When the monitor's details cannot be read, the frame stays where it was.
    if (!::GetMonitorInfoW(::MonitorFromRect(&frame, MONITOR_DEFAULTTOPRIMARY), &monitor)) return frame;
    ::OffsetRect(&frame, std::max(0L, monitor.rcWork.left - frame.left), std::max(0L, monitor.rcWork.top - frame.top));
    return frame;
}

}  // namespace

FramePlace InitialFrame(const FormDescription& description, DWORD style, DWORD exStyle, bool hasMenu, int dpi) {
    RECT frame{0, 0, TwipsToPixels(description.clientWidth, dpi), TwipsToPixels(description.clientHeight, dpi)};
    ::AdjustWindowRectEx(&frame, style, hasMenu, exStyle);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (description.placement == Placement::SystemDefault) return {CW_USEDEFAULT, CW_USEDEFAULT, width, height};
    ::OffsetRect(&frame, TwipsToPixels(description.clientCorner.x, dpi), TwipsToPixels(description.clientCorner.y, dpi));
    frame = ShiftOntoWorkArea(frame);
    return {frame.left, frame.top, width, height};
}

}  // namespace forms
