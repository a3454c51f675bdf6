/*
 * Keeps the menus and the toolbar as constant tables and hands them out as read-only spans. Menus
 * are flat lists in display order, and nesting is expressed by the level alone: a level 2 row
 * belongs to the nearest pop-up above it, and the next level 1 row ends that pop-up. Whoever
 * builds the widgets therefore has to walk a table from top to bottom and remember the last
 * pop-up. Moving a row can change its parent as well as its place.
 */
#include "resources/MenuTable.h"

#include <array>

#include "resources/CommandIds.h"

namespace resources {
namespace {

using K = MenuItem::Kind;

// Level 1, so it also closes an open pop-up. The separator inside "Move" is written out at level 2
// for that reason; this one would cut the pop-up in two.
constexpr MenuItem kSeparator1{1, K::Separator, "", 0, false};

// For example, "Move" takes the rows from "Contents..." to the last kCmdLastPage row, and the
// level 1 separator after them returns to the File menu. kCmdBookmark occurs twice, under
// "Annotation..." and under "Bookmark", so code that enables or looks up rows by command must
// expect more than one match.
constexpr std::array kReadingFileMenu = {
    MenuItem{1, K::Command, "Select Book", kCmdSelectBook, false},
    MenuItem{1, K::Command, "Import Word and Note Files...", kCmdImportWord, false},
    MenuItem{1, K::Popup, "Move", 0, false},
    MenuItem{2, K::Command, "Contents...", kCmdContents, false},
    MenuItem{2, K::Command, "上一層連結", kCmdLastLink, true},
    MenuItem{2, K::Command, "返回", kCmdReturn, true},
    MenuItem{2, K::Separator, "", 0, false},
    MenuItem{2, K::Command, "首頁", kCmdHome, false},
    MenuItem{2, K::Command, "第一頁", kCmdFirstPage, false},
    MenuItem{2, K::Command, "最後一頁", kCmdLastPage, false},
    kSeparator1,
    MenuItem{1, K::Popup, "Annotation...", 0, false},
    MenuItem{2, K::Command, "Bookmark Management...", kCmdBookmark, false},
    MenuItem{2, K::Command, "Hilight Management...", kCmdHilightManagement, false},
    MenuItem{2, K::Command, "Note Management...", kCmdNoteManagement, false},
    MenuItem{1, K::Popup, "Bookmark", 0, false},
    MenuItem{2, K::Command, "Add Bookmark...", kCmdAddBookmark, false},
    MenuItem{2, K::Command, "Move To Bookmark...", kCmdBookmark, false},
    kSeparator1,
    MenuItem{1, K::Popup, "Find", 0, false},
    MenuItem{2, K::Command, "Finding Collections...", kCmdFindingCollections, false},
    MenuItem{2, K::Command, "Find...", kCmdFind, false},
    MenuItem{2, K::Command, "Find Next", kCmdFindNext, false},
    MenuItem{1, K::Popup, "Tool", 0, false},
    MenuItem{2, K::Command, "Book Information", kCmdBookInformation, false},
    MenuItem{2, K::Command, "Delete This Book...", kCmdDeleteThisBook, false},
    kSeparator1,
    MenuItem{1, K::Command, "Delete Temp. Unzip File...", kCmdDeleteTempUnzip, false},
    MenuItem{1, K::Command, "Setting...", kCmdSetting, false},
    kSeparator1,
    MenuItem{1, K::Command, "About Quirel", kCmdAbout, false},
    MenuItem{1, K::Command, "E&xit", kCmdExit, false},
};

// Shares its command numbers with the reading menu, so a handler that has to behave differently on
// this screen cannot tell that from the command alone.
constexpr std::array kBookListFileMenu = {
    MenuItem{1, K::Command, "Import Word and Note Files...", kCmdImportWord, false},
    MenuItem{1, K::Command, "Delete Temp. Unzip File...", kCmdDeleteTempUnzip, false},
    MenuItem{1, K::Command, "Setting...", kCmdSetting, false},
    kSeparator1,
    MenuItem{1, K::Command, "About Quirel", kCmdAbout, false},
    MenuItem{1, K::Command, "E&xit", kCmdExit, false},
};

// The delete row's text differs in capitals from the reading menu's row for the same command;
// identify rows by command, not by text.
constexpr std::array kZipChooserFileMenu = {
    MenuItem{1, K::Command, "Delete this Book...", kCmdDeleteThisBook, false},
    MenuItem{1, K::Command, "Delete Temp. Unzip File...", kCmdDeleteTempUnzip, false},
    MenuItem{1, K::Command, "About Quirel", kCmdAbout, false},
    MenuItem{1, K::Command, "E&xit", kCmdExit, false},
};

// "Look up" starts greyed, so it stays out of reach until something enables it.
constexpr std::array kFloatMenu = {
    MenuItem{1, K::Command, "Add Bookmark...", kCmdBookmark, false},
    MenuItem{1, K::Command, "Add Hilight", kCmdAddHilight, false},
    MenuItem{1, K::Command, "Add Note...", kCmdAddNote, false},
    kSeparator1,
    MenuItem{1, K::Command, "Copy", kCmdCopy, false},
    kSeparator1,
    MenuItem{1, K::Command, "Look up", kCmdLookUp, true},
    kSeparator1,
    MenuItem{1, K::Command, "Finding Collections...", kCmdFindingCollections, false},
    MenuItem{1, K::Command, "Find...", kCmdFind, false},
};

// The order of rows is the order on screen, while the image and tooltip indexes are independent of
// it. The contents button is fourth but uses image 10 and tooltip 10, the last entry, "Contents",
// of kStrToolTips. An entry inserted in the middle of that list would shift the tooltips after it.
constexpr std::array kReadingToolbar = {
    ToolbarButton{0, kCmdFindNext, true, 0},
    ToolbarButton{1, kCmdBookmark, true, 1},
    ToolbarButton{2, kCmdFullScreen, true, 2},
    ToolbarButton{10, kCmdContents, true, 10},
    ToolbarButton{3, kCmdLastLink, true, 3},
    ToolbarButton{4, kCmdPrevPage, true, 4},
    ToolbarButton{5, kCmdPages, false, 5},
    ToolbarButton{6, kCmdNextPage, true, 6},
    ToolbarButton{7, kCmdAutoScroll, true, 7},
    ToolbarButton{8, kCmdClickForPageFlip, true, 8},
    ToolbarButton{9, kCmdScrollBar, true, 9},
};

}  // namespace

// The spans point into constants of static storage, so callers may keep them for the whole run.
std::span<const MenuItem> ReadingFileMenu() { return kReadingFileMenu; }
std::span<const MenuItem> BookListFileMenu() { return kBookListFileMenu; }
std::span<const MenuItem> ZipChooserFileMenu() { return kZipChooserFileMenu; }
std::span<const MenuItem> FloatMenu() { return kFloatMenu; }
std::span<const ToolbarButton> ReadingToolbar() { return kReadingToolbar; }

}  // namespace resources
