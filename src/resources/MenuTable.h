#pragma once
// The menus and the toolbar as tables; the front end builds its widgets from them.

#include <span>
#include <string_view>

#include "resources/Text.h"

namespace resources {

struct MenuItem {
    enum Kind { Command, Popup, Separator };
    int level;              // 1 = in its menu, 2 = in the pop-up above it
    Kind kind;
    Text text;              // empty for a separator
    int command;            // 0 for pop-ups and separators
    bool greyed;            // greyed in the resource itself
};

struct ToolbarButton {
    int image;              // index into the toolbar's image strip
    int command;
    bool enabled;           // initial state
    int toolTipIndex;       // index into string 40046's list
};

// A menu of a menu bar: its title and its items.
struct MenuBarMenu {
    Text title;
    std::span<const MenuItem> items;
};

inline constexpr Text kFileMenuTitle = QUIREL_TEXT("Menu", "File");

// The reading screen's menu bar as the desktop has it: File, Edit, View, Go, Bookmarks and
// Help, holding the commands of the handheld's one "File" menu (102) and its toolbar. (Its
// Infrared Reception and Start start programs this platform does not have.)
std::span<const MenuBarMenu> ReadingMenuBar();
// The Select Book screen's: File, Edit and Help, from menu bar 103.
std::span<const MenuBarMenu> BookListMenuBar();
// Menu bar 104, the "File" menu of the zip member chooser.
std::span<const MenuItem> ZipChooserFileMenu();
// Menu 131, the float menu over a pen selection, all at level 1.
std::span<const MenuItem> FloatMenu();
// The toolbar buttons of the reading screen, in order.
std::span<const ToolbarButton> ReadingToolbar();

}  // namespace resources
