#pragma once
// The one shape of both solver windows' menu bars: a top menu 功能 with the two
// solver items (in the window's own order; the first takes Ctrl+A, the second
// Ctrl+B, and the one captioned 二元一次方程 carries the check mark), then the
// help menu 帮助 with the usage item and the About item. Captions carry no
// access keys and nothing changes an entry at run time.
#include <array>
#include <string_view>

#include "app/forms/window_description.h"

namespace linear {

inline constexpr wchar_t kLinearItem[] = L"二元一次方程";
inline constexpr wchar_t kQuadraticItem[] = L"一元二次方程";

constexpr std::array<forms::MenuEntryDescription, 6> SolverMenuBar(const wchar_t* firstSolverItem,
                                                                   const wchar_t* secondSolverItem,
                                                                   const wchar_t* helpMenuName) {
    auto checked = [](const wchar_t* item) { return std::wstring_view(item) == kLinearItem; };
    return {{
        {L"功能", L"功能"},
        {firstSolverItem, firstSolverItem, L"功能", L'A', checked(firstSolverItem)},
        {secondSolverItem, secondSolverItem, L"功能", L'B', checked(secondSolverItem)},
        {helpMenuName, L"帮助"},
        {L"用法说明", L"用法说明...", helpMenuName},
        {L"关于", L"关于...", helpMenuName},
    }};
}

}  // namespace linear
