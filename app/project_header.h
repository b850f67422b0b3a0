#pragma once
// What the whole program is: the facts that the start routine and the
// message boxes need.
namespace forms {

// Put on a message box that is shown without a title of its own.
inline constexpr wchar_t kApplicationTitle[] = L"Velmora";
// Shown nowhere on screen.
inline constexpr wchar_t kProjectName[] = L"velmora";
// The caption of both solver windows.
inline constexpr wchar_t kProgramCaption[] = L"Quenby 2.0 Velmora";
// Icon group of the executable that the solver windows show.
inline constexpr int kProgramIconGroup = 1;

}  // namespace forms
