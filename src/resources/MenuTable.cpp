#include "resources/MenuTable.h"

#include <array>

#include "resources/CommandIds.h"

namespace resources {
namespace {

using K = MenuItem::Kind;

constexpr MenuItem kSeparator1{1, K::Separator, {}, 0, false};

// The reading screen's menu bar. File > Open... and Open Recent are put at the File
// menu's top by the front end.
constexpr std::array kReadingFile = {
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Select Book"), kCmdSelectBook, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Import Word and Note Files..."), kCmdImportWord, false},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Book Information"), kCmdBookInformation, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Delete This Book..."), kCmdDeleteThisBook, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Delete Temp. Unzip File..."), kCmdDeleteTempUnzip, false},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "&Close"), kCmdOk, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "E&xit"), kCmdExit, false},
};

constexpr std::array kReadingEdit = {
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Copy"), kCmdCopy, false},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Find..."), kCmdFind, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Find Next"), kCmdFindNext, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Finding Collections..."), kCmdFindingCollections, false},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Setting..."), kCmdSetting, false},
};

constexpr std::array kReadingView = {
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Full Screen"), kCmdFullScreen, false},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Larger Text"), kCmdLargerText, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Smaller Text"), kCmdSmallerText, false},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Scroll Bar"), kCmdScrollBar, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Click for Page Flip"), kCmdClickForPageFlip, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Auto Scroll"), kCmdAutoScroll, false},
};

constexpr std::array kReadingGo = {
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Next Page"), kCmdNextPage, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Previous Page"), kCmdPrevPage, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "First Page"), kCmdFirstPage, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Last Page"), kCmdLastPage, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Home"), kCmdHome, false},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Contents..."), kCmdContents, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Last Link"), kCmdLastLink, true},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Return"), kCmdReturn, true},
};

constexpr std::array kReadingBookmarks = {
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Add Bookmark..."), kCmdAddBookmark, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Move To Bookmark..."), kCmdBookmark, false},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Bookmark Management..."), kCmdBookmark, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Hilight Management..."), kCmdHilightManagement, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Note Management..."), kCmdNoteManagement, false},
};

constexpr std::array kReadingSpeech = {
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Play/Pause"), kCmdReadAloud, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Stop"), kCmdStopReading, false},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Next Sentence"), kCmdNextSentence, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Previous Sentence"), kCmdPrevSentence, false},
};

constexpr std::array kHelp = {
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "About Quirel"), kCmdAbout, false},
};

constexpr std::array kReadingMenuBar = {
    MenuBarMenu{kFileMenuTitle, kReadingFile},
    MenuBarMenu{QUIREL_TEXT("Menu", "&Edit"), kReadingEdit},
    MenuBarMenu{QUIREL_TEXT("Menu", "&View"), kReadingView},
    MenuBarMenu{QUIREL_TEXT("Menu", "&Go"), kReadingGo},
    MenuBarMenu{QUIREL_TEXT("Menu", "&Bookmarks"), kReadingBookmarks},
    MenuBarMenu{QUIREL_TEXT("Menu", "Read Aloud"), kReadingSpeech},
    MenuBarMenu{QUIREL_TEXT("Menu", "&Help"), kHelp},
};

// The Select Book screen's.
constexpr std::array kBookListFile = {
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Import Word and Note Files..."), kCmdImportWord, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Delete Temp. Unzip File..."), kCmdDeleteTempUnzip, false},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "&Close"), kCmdOk, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "E&xit"), kCmdExit, false},
};

constexpr std::array kBookListEdit = {
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Setting..."), kCmdSetting, false},
};

constexpr std::array kBookListMenuBar = {
    MenuBarMenu{kFileMenuTitle, kBookListFile},
    MenuBarMenu{QUIREL_TEXT("Menu", "&Edit"), kBookListEdit},
    MenuBarMenu{QUIREL_TEXT("Menu", "&Help"), kHelp},
};

constexpr std::array kZipChooserFileMenu = {
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Delete this Book..."), kCmdDeleteThisBook, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Delete Temp. Unzip File..."), kCmdDeleteTempUnzip, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "About Quirel"), kCmdAbout, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "E&xit"), kCmdExit, false},
};

constexpr std::array kFloatMenu = {
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Add Bookmark..."), kCmdBookmark, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Add Hilight"), kCmdAddHilight, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Add Note..."), kCmdAddNote, false},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Copy"), kCmdCopy, false},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Look up"), kCmdLookUp, true},
    kSeparator1,
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Finding Collections..."), kCmdFindingCollections, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Find..."), kCmdFind, false},
};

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
    ToolbarButton{11, kCmdReadAloud, true, 11},
    ToolbarButton{8, kCmdClickForPageFlip, true, 8},
    ToolbarButton{9, kCmdScrollBar, true, 9},
};

}  // namespace

std::span<const MenuBarMenu> ReadingMenuBar() { return kReadingMenuBar; }
std::span<const MenuBarMenu> BookListMenuBar() { return kBookListMenuBar; }
std::span<const MenuItem> ZipChooserFileMenu() { return kZipChooserFileMenu; }
std::span<const MenuItem> FloatMenu() { return kFloatMenu; }
std::span<const ToolbarButton> ReadingToolbar() { return kReadingToolbar; }

}  // namespace resources
