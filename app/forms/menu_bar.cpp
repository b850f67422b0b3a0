/*
 * Turns the menu description into a menu bar of popup lists and a shortcut table. Each item's
 * command id comes from its position across all top menus, the same order MenuItems returns, so
 * both must walk the menus alike or clicks reach the wrong item.
 */
#include "app/forms/menu_bar.h"

#include <string>

#include "app/numeric/runtime_fault.h"

namespace forms {

std::vector<const MenuItemDescription*> MenuItems(std::span<const TopMenuDescription> topMenus) {
    std::vector<const MenuItemDescription*> items;
    for (const auto& top : topMenus)
        for (const auto& item : top.items) items.push_back(&item);
    return items;
}

MenuBar BuildMenuBar(std::span<const TopMenuDescription> topMenus) {
    MenuBar bar;
    if (topMenus.empty()) return bar;
    bar.menu.reset(::CreateMenu());
    // From here a failure throws, and the holders free the bar and any popup made so far.
    if (!bar.menu) throw numeric::RuntimeFault(numeric::Fault::OutOfResources);
    std::vector<ACCEL> shortcuts;
    std::size_t itemIndex = 0;
    for (const auto& top : topMenus) {
        UniqueMenu popup(::CreatePopupMenu());
        if (!popup) throw numeric::RuntimeFault(numeric::Fault::OutOfResources);
        for (const auto& item : top.items) {
            // The index runs across all top menus: after three items in the first menu, the second
            // menu's first item gets MenuCommandId(3), 1003.
            const auto id = static_cast<WORD>(MenuCommandId(itemIndex++));
            std::wstring caption = item.caption;
            if (item.ctrlShortcut) {
                caption += L"\tCtrl+";
                caption += item.ctrlShortcut;
                // The shortcut's character serves as its virtual-key code, pressed with Ctrl.
                shortcuts.push_back({FVIRTKEY | FCONTROL, static_cast<WORD>(item.ctrlShortcut), id});
            }
            ::AppendMenuW(popup.get(), MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED), id, caption.c_str());
        }
        // The menu bar owns the list from here on.
        ::AppendMenuW(bar.menu.get(), MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup.release()), top.caption);
    }
    // With no shortcut at all no table is made, so shortcuts stays null.
    if (!shortcuts.empty())
        bar.shortcuts.reset(::CreateAcceleratorTableW(shortcuts.data(), static_cast<int>(shortcuts.size())));
    return bar;
}

}  // namespace forms
