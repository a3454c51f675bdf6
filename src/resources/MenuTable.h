#pragma once
// The menus and the toolbar as tables; the front end builds its widgets from them.

#include <span>
#include <string_view>

#include "resources/Text.h"

namespace resources {

struct MenuItem {
    enum Kind { Command, Popup, Separator };
    int level;              // 1 = in the "File" menu, 2 = in the pop-up above it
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

// Menu 102, the "File" menu of the reading screen, in order. Infrared Reception and Start
// start programs this platform does not have, so they are left out.
std::span<const MenuItem> ReadingFileMenu();
// Menu bar 103, the "File" menu of the Select Book screen.
std::span<const MenuItem> BookListFileMenu();
// Menu bar 104, the "File" menu of the zip member chooser.
std::span<const MenuItem> ZipChooserFileMenu();
// Menu 131, the float menu over a pen selection, all at level 1.
std::span<const MenuItem> FloatMenu();
// The toolbar buttons of the reading screen, in order.
std::span<const ToolbarButton> ReadingToolbar();

inline constexpr Text kFileMenuTitle = QUIREL_TEXT("Menu", "File");

}  // namespace resources
