#pragma once
// The standard child controls of a window, made from its description: their
// window classes and styles, places, fonts, stacking and colours.
#include <windows.h>

#include <span>
#include <vector>

#include "app/forms/win_handle.h"
#include "app/forms/window_description.h"

namespace forms {

// Text boxes and enabled buttons: the controls that can take the focus.
bool IsFocusable(const ControlDescription& control);

// Creates every control of `description` as a child of `window` at `dpi`,
// stacked as the description says; the fonts they use go into `fonts`.
// Returns the child windows in the order of the description's rows; throws
// OutOfResources when one cannot be created.
std::vector<HWND> CreateControls(HWND window, const FormDescription& description, int dpi,
                                 std::vector<UniqueFont>& fonts);

// The child window id of the control in row `row`: clear of IDOK and IDCANCEL,
// so that Enter and Esc never press a control by its id.
int ControlId(std::size_t row);

// The focusable control with the lowest tab index; null when there is none.
HWND FirstFocus(std::span<const ControlDescription> rows, std::span<const HWND> controls);

// Sets the DC's colours for a label or line of a system colour and returns
// its brush; null for a control on the window's own background.
HBRUSH ControlBrush(const ControlDescription& control, HDC dc);

}  // namespace forms
