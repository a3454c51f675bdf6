#pragma once
// The program's string table: every text shown to the user, by its resource number.
// Texts are the English sources, UTF-8; the front end shows them translated.

#include <string>
#include <string_view>
#include <vector>

#include "resources/Text.h"

namespace resources {

enum StringId : int {
    kStrAppName = 1,
    kStrFileName = 40008,
    kStrFileSize = 40009,
    kStrRatio = 40010,
    kStrDeleteThisBook = 40011,
    kStrZipFileError = 40012,
    kStrNotPalmFile = 40013,
    kStrNotEnoughMemory = 40014,
    kStrEncodings = 40015,
    kStrFontSizes = 40016,
    kStrDeleteTempUnzip = 40017,
    kStrDeleteAllHilight = 40019,
    kStrDeleteThisHilight = 40021,
    kStrDeleteThisBookmark = 40023,
    kStrEdit = 40026,
    kStrSelectFolder = 40042,
    kStrNotQuirelFile = 40044,
    kStrLinkNotFound = 40045,
    kStrToolTips = 40046,
    kStrAllFolders = 65008,
    kStrNotFound = 65023,
    kStrDeleteThisNote = 65024,
    kStrAllFoldersChinese = 65022,
    kStrNeedQrmFile = 65030,
    // Markup books (EPUB).
    kStrBookProtected = 42201,
    kStrNotEpubBook = 42202,
    kStrNoChapters = 42203,
    kStrChapterUnreadable = 42204,
    kStrOpenWebAddress = 42205,
    kStrContents = 42206,
    kStrNoContents = 42207,
    kStrChapterLabel = 42208,
    kStrChapterTooLarge = 42209,
    kStrNotMobiBook = 42260,
    kStrNotFictionBook = 42261,
    // The labels of the book-information fields (kBookInfoLabels puts them in order).
    kStrInfoPublisher = 61448,
    kStrInfoAuthor = 61449,
    kStrInfoIsbn = 61450,
    kStrInfoTitle = 61451,
    kStrInfoDatePublished = 61452,
    kStrInfoProducer = 61453,
    kStrInfoDateProduced = 61454,
    kStrInfoNote = 61455,
    kStrInfoPrice = 61456,
};

// Texts of the dialogs and controls that carry no string number.
inline constexpr std::string_view kVersionLine = "Quirel V3.5(Build 5063)";  // not translated
inline constexpr Text kErrorText = QUIREL_TEXT("StringTable", "Error");
inline constexpr Text kDocFilterName = QUIREL_TEXT("StringTable", "Doc File");
// Followed by the system's reason.
inline constexpr Text kCannotSaveAnnotations =
    QUIREL_TEXT("StringTable", "Cannot save notes and bookmarks: ");
// Dialog 177, Go To.
inline constexpr Text kGoToTitle = QUIREL_TEXT("GoToDialog", "Go To");
inline constexpr Text kGoToLabel = QUIREL_TEXT("GoToDialog", "% of page:");
inline constexpr Text kGoToAccept = QUIREL_TEXT("GoToDialog", "To");
inline constexpr Text kGoToCancel = QUIREL_TEXT("GoToDialog", "Cancel");

// The label string of each book-information field, by field number.
inline constexpr int kBookInfoLabels[] = {
    kStrInfoTitle,        kStrInfoAuthor,   kStrInfoPublisher,
    kStrInfoDatePublished, kStrInfoIsbn,    kStrInfoProducer,
    kStrInfoDateProduced, kStrInfoNote,     kStrInfoPrice,
};

// The source text of `id`; empty for a number the table does not hold.
std::string_view LoadString(int id);
// The same with its translation context, for showing it.
Text LoadText(int id);

// A comma-separated list string (40015, 40016, 40046) split at every ','.
std::vector<std::string> LoadStringList(int id);
std::vector<std::string> SplitStringList(std::string_view text);

}  // namespace resources
