#pragma once
// Delete This Book as the desktop deletes: the book, and the side files that hold its
// bookmarks and notes, go to the Trash, where the user can restore them.

#include <string>
#include <vector>

namespace app {

// "Delete this Book?", saying where it goes; true when the user answers Yes.
bool AskDeleteToTrash();

// Moves `book` to the Trash, then its `sideFiles`. When the book cannot go, says so and
// leaves every file where it was: false.
bool MoveBookToTrash(const std::string& book, const std::vector<std::string>& sideFiles);

}  // namespace app
