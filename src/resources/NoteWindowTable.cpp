/*
 * Supplies the note window's edit menu and command bar as constant tables, exposed as read-only
 * spans in display order. The two overlap only in cut, copy and paste: undo, redo and delete are
 * found in the menu alone, and moving between notes on the bar alone.
 */
#include "resources/NoteWindowTable.h"

#include <array>

#include "resources/CommandIds.h"

namespace resources {
namespace {

using K = MenuItem::Kind;

// Copy here is kCmdEditCopy (57634), not the reading screen's kCmdCopy (32851), so the two reach
// separate handling. No row starts greyed; the table does not reflect whether there is anything to
// undo or paste.
constexpr std::array kEditMenu = {
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Undo"), kCmdUndo, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Redo"), kCmdRedo, false},
    MenuItem{1, K::Separator, {}, 0, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Cut"), kCmdEditCut, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Copy"), kCmdEditCopy, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Paste"), kCmdEditPaste, false},
    MenuItem{1, K::Separator, {}, 0, false},
    MenuItem{1, K::Command, QUIREL_TEXT("Menu", "Delete this Note"), kCmdDeleteThisNote, false},
};

// "Coopy" is the resource's own spelling.
constexpr std::array kToolbar = {
    NoteToolButton{kCmdEditCut, QUIREL_TEXT("NoteWindow", "Cut"), ":/icons/note-cut.svg"},
    NoteToolButton{kCmdEditCopy, QUIREL_TEXT("NoteWindow", "Coopy"), ":/icons/note-copy.svg"},
    NoteToolButton{kCmdEditPaste, QUIREL_TEXT("NoteWindow", "Paste"), ":/icons/note-paste.svg"},
    NoteToolButton{kCmdNotePrev, QUIREL_TEXT("NoteWindow", "Prev"), ":/icons/prev-page.svg"},
    NoteToolButton{kCmdNoteNext, QUIREL_TEXT("NoteWindow", "Next"), ":/icons/next-page.svg"},
};

}  // namespace

std::span<const MenuItem> NoteEditMenu() { return kEditMenu; }
std::span<const NoteToolButton> NoteToolbar() { return kToolbar; }

}  // namespace resources
