#pragma once
// A window's menu bar and the shortcut keys of its items, made from its
// description.
#include <windows.h>

#include <span>
#include <vector>

#include "app/forms/win_handle.h"
#include "app/forms/window_description.h"

namespace forms {

struct MenuBar {
    UniqueMenu menu;            // null when the window has no menu bar
    UniqueAccelerators shortcuts;  // null when no item has a shortcut
};

// The top menus with their items; each item's shortcut is shown beside its
// caption and goes into the shortcut table.
MenuBar BuildMenuBar(std::span<const TopMenuDescription> topMenus);

// The items of all top menus, in order: an item's position here gives its
// command id.
std::vector<const MenuItemDescription*> MenuItems(std::span<const TopMenuDescription> topMenus);

// Command ids of menu items: clear of the control ids and of IDOK and IDCANCEL.
constexpr int MenuCommandId(std::size_t itemIndex) { return 1000 + static_cast<int>(itemIndex); }

}  // namespace forms
