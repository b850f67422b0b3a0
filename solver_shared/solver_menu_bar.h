#pragma once
// The one shape of both solver windows' menu bars: a top menu 功能 with the two
// solver items (in the window's own order; the first takes Ctrl+A, the second
// Ctrl+B, and the one captioned 二元一次方程 carries the check mark), then the
// help menu 帮助 with the usage item and the About item. Captions carry no
// access keys and nothing changes an entry at run time.
#include <array>
#include <span>
#include <string_view>

#include "app/forms/window_description.h"

namespace solver {

inline constexpr wchar_t kLinearItem[] = L"二元一次方程";
inline constexpr wchar_t kQuadraticItem[] = L"一元二次方程";

// A solver item is named after its caption.
constexpr std::array<forms::MenuItemDescription, 2> SolverItems(const wchar_t* first, const wchar_t* second) {
    auto checked = [](const wchar_t* item) { return std::wstring_view(item) == kLinearItem; };
    return {{
        {.name = first, .caption = first, .ctrlShortcut = L'A', .checked = checked(first)},
        {.name = second, .caption = second, .ctrlShortcut = L'B', .checked = checked(second)},
    }};
}

inline constexpr std::array<forms::MenuItemDescription, 2> kHelpItems{{
    {.name = L"用法说明", .caption = L"用法说明..."},
    {.name = L"关于", .caption = L"关于..."},
}};

// `solverItems` must outlive the menu bar: a window description's own array.
constexpr std::array<forms::TopMenuDescription, 2> SolverMenuBar(std::span<const forms::MenuItemDescription> solverItems,
                                                                 const wchar_t* helpMenuName) {
    return {{
        {.name = L"功能", .caption = L"功能", .items = solverItems},
        {.name = helpMenuName, .caption = L"帮助", .items = kHelpItems},
    }};
}

}  // namespace solver
