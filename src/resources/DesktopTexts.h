#pragma once
// Texts of the desktop's own habits: the failed-open message, the command line, Open and
// Open Recent, the status line.

#include <string_view>

namespace resources {

// A book that could not be opened: the first line names it (the path follows the text and
// is closed by kTextCannotOpenEnd), the second says why.
inline constexpr std::string_view kTextCannotOpen = "Cannot open \"";
inline constexpr std::string_view kTextCannotOpenEnd = "\".";
inline constexpr std::string_view kTextFileMissing = "The file does not exist.";
inline constexpr std::string_view kTextFileUnreadable = "The file cannot be read: ";
inline constexpr std::string_view kTextIsFolder = "It is a folder, not a book.";
inline constexpr std::string_view kTextTypeNotRead = "Quirel does not read this type of file.";
inline constexpr std::string_view kTextFileDamaged =
    "The file is damaged, or it is not the kind of book its name says.";

// File > Open... and File > Open Recent.
inline constexpr std::string_view kTextOpen = "&Open...";
inline constexpr std::string_view kTextOpenRecent = "Open &Recent";
inline constexpr std::string_view kTextClearRecent = "&Clear Menu";
inline constexpr std::string_view kTextOpenDialogTitle = "Open Book";
inline constexpr std::string_view kTextBookFilter = "Books";
inline constexpr std::string_view kTextAllFilesFilter = "All Files (*)";

// The status line under the page: "Page 12 of 340", or "Page 12 of …" while the pages are
// still being counted; then the percentage read.
inline constexpr std::string_view kTextPageOf = "Page %1 of %2";
inline constexpr std::string_view kTextPagesCounting = "\u2026";
inline constexpr std::string_view kTextPercent = "%1%";

// Book Information's rows for every book (its title row takes string 61451).
inline constexpr std::string_view kTextInfoPath = "Path";
inline constexpr std::string_view kTextInfoFormat = "Format";
inline constexpr std::string_view kTextInfoEncoding = "Encoding";
inline constexpr std::string_view kTextInfoSize = "Size";
inline constexpr std::string_view kTextInfoBytes = "%1 bytes";
inline constexpr std::string_view kTextInfoCharacters = "Characters";
inline constexpr std::string_view kTextBookInformation = "Book Information";

}  // namespace resources
