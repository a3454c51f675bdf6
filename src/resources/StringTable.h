#pragma once
// The program's string table: every text shown to the user, by its resource number.
// Texts are UTF-8.

#include <string>
#include <string_view>
#include <vector>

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
inline constexpr std::string_view kVersionLine = "Quirel V3.5(Build 5063)";
inline constexpr std::string_view kErrorText = "Error";
inline constexpr std::string_view kDocFilterName = "Doc File";
// Followed by the system's reason.
inline constexpr std::string_view kCannotSaveAnnotations = "Cannot save notes and bookmarks: ";
// Dialog 177, Go To.
inline constexpr std::string_view kGoToTitle = "Go To";
inline constexpr std::string_view kGoToLabel = "% of page:";
inline constexpr std::string_view kGoToAccept = "To";
inline constexpr std::string_view kGoToCancel = "Cancel";

// The label string of each book-information field, by field number.
inline constexpr int kBookInfoLabels[] = {
    kStrInfoTitle,        kStrInfoAuthor,   kStrInfoPublisher,
    kStrInfoDatePublished, kStrInfoIsbn,    kStrInfoProducer,
    kStrInfoDateProduced, kStrInfoNote,     kStrInfoPrice,
};

// The text of `id`; empty for a number the table does not hold.
std::string_view LoadString(int id);

// A comma-separated list string (40015, 40016, 40046) split at every ','.
std::vector<std::string> LoadStringList(int id);

}  // namespace resources
