#pragma once
// The note window's "Edit" menu (menu 101) and its five command-bar buttons, as tables.

#include <span>
#include <string_view>

#include "resources/MenuTable.h"

namespace resources {

struct NoteToolButton {
    int command;
    Text toolTip;              // as the resource has it
    const char* icon;          // the image of bitmap 166, drawn for this project
};

// Menu 101, all at level 1.
std::span<const MenuItem> NoteEditMenu();
// The command bar: Cut, Copy, Paste, Prev, Next.
std::span<const NoteToolButton> NoteToolbar();

}  // namespace resources
