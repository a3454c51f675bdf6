#include "resources/NoteWindowTable.h"

#include <array>

#include "resources/CommandIds.h"

namespace resources {
namespace {

using K = MenuItem::Kind;

constexpr std::array kEditMenu = {
    MenuItem{1, K::Command, "Undo", kCmdUndo, false},
    MenuItem{1, K::Command, "Redo", kCmdRedo, false},
    MenuItem{1, K::Separator, "", 0, false},
    MenuItem{1, K::Command, "Cut", kCmdEditCut, false},
    MenuItem{1, K::Command, "Copy", kCmdEditCopy, false},
    MenuItem{1, K::Command, "Paste", kCmdEditPaste, false},
    MenuItem{1, K::Separator, "", 0, false},
    MenuItem{1, K::Command, "Delete this Note", kCmdDeleteThisNote, false},
};

// "Coopy" is the resource's own spelling.
constexpr std::array kToolbar = {
    NoteToolButton{kCmdEditCut, "Cut", ":/icons/note-cut.svg"},
    NoteToolButton{kCmdEditCopy, "Coopy", ":/icons/note-copy.svg"},
    NoteToolButton{kCmdEditPaste, "Paste", ":/icons/note-paste.svg"},
    NoteToolButton{kCmdNotePrev, "Prev", ":/icons/prev-page.svg"},
    NoteToolButton{kCmdNoteNext, "Next", ":/icons/next-page.svg"},
};

}  // namespace

std::span<const MenuItem> NoteEditMenu() { return kEditMenu; }
std::span<const NoteToolButton> NoteToolbar() { return kToolbar; }

}  // namespace resources
