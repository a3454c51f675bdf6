#pragma once
// Why a book could not be opened, told to the user with the book's path.

#include <functional>
#include <string>
#include <string_view>

namespace book {

enum class OpenProblem { kMissing, kUnreadable, kFolder, kTypeNotRead, kDamaged };

// Looks at `path` again after its load failed: a file that is there, readable and of a
// type the reader reads was refused by its loader, so it is damaged.
OpenProblem WhyNotOpened(const std::string& path, int* systemError = nullptr);

// The first line of every message about the book at `path`.
std::string CannotOpenLine(std::string_view path);
// The whole failed-open message: the line naming the book, then the reason.
std::string FailedOpenText(const std::string& path);

// Runs `open` over the book at `path`; when it fails, the user is told which book and why:
// the loader's own message with the book's name before it, or the reason found afterwards.
bool OpenOrTell(const std::string& path, const std::function<bool()>& open);
// A zip archive that could not be opened: why, or "Zip File Error!" for a damaged one.
void TellArchiveNotOpened(const std::string& path);
}  // namespace book
