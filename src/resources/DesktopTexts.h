#pragma once
// Texts of the desktop's own habits: the failed-open message, the command line, Open and
// Open Recent, the status line.

#include <string_view>

#include "resources/Text.h"

namespace resources {

// A book that could not be opened: the first line names it (the path follows the text and
// is closed by kTextCannotOpenEnd), the second says why.
inline constexpr Text kTextCannotOpen = QUIREL_TEXT("Desktop", "Cannot open \"");
inline constexpr Text kTextCannotOpenEnd = QUIREL_TEXT("Desktop", "\".");
inline constexpr Text kTextFileMissing = QUIREL_TEXT("Desktop", "The file does not exist.");
inline constexpr Text kTextFileUnreadable = QUIREL_TEXT("Desktop", "The file cannot be read: ");
inline constexpr Text kTextIsFolder = QUIREL_TEXT("Desktop", "It is a folder, not a book.");
inline constexpr Text kTextTypeNotRead =
    QUIREL_TEXT("Desktop", "Quirel does not read this type of file.");
inline constexpr Text kTextFileDamaged =
    QUIREL_TEXT("Desktop", "The file is damaged, or it is not the kind of book its name says.");

// File > Open... and File > Open Recent.
inline constexpr Text kTextOpen = QUIREL_TEXT("Desktop", "&Open...");
inline constexpr Text kTextOpenRecent = QUIREL_TEXT("Desktop", "Open &Recent");
inline constexpr Text kTextClearRecent = QUIREL_TEXT("Desktop", "&Clear Menu");
inline constexpr Text kTextOpenDialogTitle = QUIREL_TEXT("Desktop", "Open Book");
inline constexpr Text kTextBookFilter = QUIREL_TEXT("Desktop", "Books");
inline constexpr Text kTextAllFilesFilter = QUIREL_TEXT("Desktop", "All Files (*)");

// The status line under the page: "Page 12 of 340", or "Page 12 of …" while the pages are
// still being counted; then the percentage read.
inline constexpr Text kTextPageOf = QUIREL_TEXT("Desktop", "Page %1 of %2");
// Two pages side by side: the first, the second, and how many there are.
inline constexpr Text kTextPagesOf = QUIREL_TEXT("Desktop", "Pages %1\u2013%2 of %3");
inline constexpr Text kTextPagesCounting = QUIREL_TEXT("Desktop", "\u2026");
inline constexpr Text kTextPercent = QUIREL_TEXT("Desktop", "%1%");
// The page as a screen reader names it: the status line's "Page 12 of 340", then the
// chapter's title.
inline constexpr Text kTextPageInChapter = QUIREL_TEXT("Desktop", "%1 \u2014 %2");
// The toolbar's page box as a screen reader names it: what it shows.
inline constexpr Text kTextPageBoxName = QUIREL_TEXT("Desktop", "Place in the book: %1%");

// Book Information's rows for every book (its title row takes string 61451).
inline constexpr Text kTextInfoPath = QUIREL_TEXT("Desktop", "Path");
inline constexpr Text kTextInfoFormat = QUIREL_TEXT("Desktop", "Format");
inline constexpr Text kTextInfoEncoding = QUIREL_TEXT("Desktop", "Encoding");
inline constexpr Text kTextInfoSize = QUIREL_TEXT("Desktop", "Size");
inline constexpr Text kTextInfoBytes = QUIREL_TEXT("Desktop", "%1 bytes");
inline constexpr Text kTextInfoCharacters = QUIREL_TEXT("Desktop", "Characters");
// The chapters, by their numbers from 1, whose markup was broken and was read with repairs.
inline constexpr Text kTextInfoRepaired = QUIREL_TEXT("Desktop", "Chapters read with repairs");
inline constexpr Text kTextBookInformation = QUIREL_TEXT("Desktop", "Book Information");

// Delete This Book's question goes on to say where the book goes, and what failed.
inline constexpr Text kTextDeleteToTrash =
    QUIREL_TEXT("Desktop", "The book and its bookmarks and notes go to the Trash, from where they can be restored.");
inline constexpr Text kTextTrashFailed =
    QUIREL_TEXT("Desktop", "The book could not be moved to the Trash. Nothing was deleted.");

}  // namespace resources
