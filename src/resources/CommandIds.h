#pragma once
// Command identifiers of the menus, the toolbar and the book list's events.

namespace resources {

enum CommandId : int {
    kCmdOk = 1,                     // the title bar's OK, Ctrl+W
    kCmdScrollBar = 32771,
    kCmdAddHilight = 32779,
    kCmdHilightManagement = 32780,
    kCmdSelectBook = 32781,
    kCmdClickForPageFlip = 32782,
    kCmdImportWord = 32792,
    kCmdInfraredReception = 32798,  // no program on this platform
    kCmdFind = 32823,
    kCmdFindNext = 32824,
    kCmdFirstPage = 32826,
    kCmdLastPage = 32827,
    kCmdAutoScroll = 32848,
    kCmdCopy = 32851,
    kCmdAddNote = 32852,
    kCmdNoteManagement = 32860,
    kCmdHome = 32863,
    kCmdLookUp = 32870,
    kCmdPages = 32871,
    kCmdNextPage = 32872,
    kCmdBookInformation = 32873,
    kCmdLastLink = 32874,
    kCmdFindingCollections = 32876,
    kCmdFullScreen = 32877,
    kCmdPrevPage = 32878,
    kCmdAbout = 40004,
    kCmdExit = 40005,
    kCmdDeleteThisBook = 40008,
    kCmdSetting = 40011,
    kCmdDeleteTempUnzip = 40012,
    kCmdBookmark = 40013,
    kCmdAddBookmark = 40014,
    kCmdStart = 40027,              // no program on this platform
    kCmdReturn = 40031,
    kCmdContents = 42210,           // the table of contents of a chapter book
    kCmdPageBox = 33770,            // a click on the page-number box
    // Read aloud: play or pause, stop, and a step to the next or previous sentence.
    kCmdReadAloud = 42220,
    kCmdStopReading = 42221,
    kCmdNextSentence = 42222,
    kCmdPrevSentence = 42223,
    // The desktop's File menu: Open..., Open Recent's books and its Clear.
    kCmdOpen = 57601,
    kCmdLargerText = 57700,         // View > Larger Text, Ctrl++
    kCmdSmallerText = 57701,        // View > Smaller Text, Ctrl+-
    kCmdClearRecent = 57615,
    kCmdRecentFirst = 57616,        // the most recent book; the others follow it
    // The note window (menu 101 and its command bar).
    kCmdNoteNext = 32855,
    kCmdNotePrev = 32856,
    kCmdDeleteThisNote = 32861,
    kCmdUndo = 32868,
    kCmdRedo = 32869,
    kCmdEditCopy = 57634,
    kCmdEditCut = 57635,
    kCmdEditPaste = 57637,
};

// Events of the book list (the Select Book screen).
enum BookListEvent : int {
    kEventItemChosen = 11000,
    kEventItemDeleted = 11006,
    kEventFolderChanged = 11012,
};

}  // namespace resources
