#pragma once
// Which of the files dropped on the window the reader opens.

#include <optional>
#include <span>
#include <string>

namespace book {

// The first path that names a book the reader reads (by its extension, a zip archive
// included) and that is a regular file this user can read; nothing when none is.
std::optional<std::string> FirstOpenableBook(std::span<const std::string> paths);

}  // namespace book
