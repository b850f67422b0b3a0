#pragma once
// What the whole program is: the facts that the start routine, the windows
// and the message boxes need.
#include "app/program_names.h"

namespace program {

// Put on a message box that is shown without a title of its own.
inline constexpr wchar_t kApplicationTitle[] = L"" VELMORA_APPLICATION_TITLE;
// The caption of both solver windows.
inline constexpr wchar_t kProgramCaption[] = L"" VELMORA_PROGRAM_CAPTION;
// Icon group of the executable that the solver windows show.
inline constexpr int kProgramIconGroup = 1;

}  // namespace program
