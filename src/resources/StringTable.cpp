/*
 * Stores the texts in a constant array ordered by number and finds them by binary search.
 * LoadStringList builds on LoadString and cuts a comma-separated text into its parts. Nothing is
 * allocated for a single text, since the returned view points at the literal itself; the list
 * version returns copies.
 */
#include "resources/StringTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace resources {
namespace {

struct Entry {
    int id;
    std::string_view text;
};

// Sorted by id.
constexpr std::array kStrings = {
    Entry{kStrAppName, "Quirel"},
    Entry{kStrFileName, "File Name"},
    Entry{kStrFileSize, "File Size"},
    Entry{kStrRatio, "Ratio"},
    Entry{kStrDeleteThisBook, "Delete this Book?"},
    Entry{kStrZipFileError, "Zip File Error!"},
    Entry{kStrNotPalmFile, "This is not a Palm document file!"},
    Entry{kStrNotEnoughMemory, "Not Enough Memory!"},
    Entry{kStrEncodings,
          "Chinese (Big 5),Chinese (GB),Unicode,Japanese(Shift-JIS),Japanese(EUC),"
          "Unicode (UTF-8)"},
    Entry{kStrFontSizes,
          "Small,Normal,Large,Super Large,8 pt,9 pt,10 pt,11 pt,12 pt,14 pt,16 pt,18 pt,20 pt,"
          "22 pt,24 pt"},
    Entry{kStrDeleteTempUnzip, "Delete All Temporary Unzip Files?"},
    Entry{kStrDeleteAllHilight, "Delete All Hilight?"},
    Entry{kStrDeleteThisHilight, "Delete This Hilight?"},
    Entry{kStrDeleteThisBookmark, "Delete This Bookmark?"},
    Entry{kStrEdit, "Edit"},
    Entry{kStrSelectFolder, "Select Folder"},
    Entry{kStrNotQuirelFile, "This is not a Quirel File!"},
    Entry{kStrLinkNotFound, "Link not found!"},
    Entry{kStrToolTips,
          "Find Next,Bookmark,Full Screen,Last Link,Prev Page,Pages,Next Page,Auto Scroll,"
          "Click for Page Flip,Scroll Bar,Contents"},
    Entry{kStrBookProtected, "This book is protected (DRM) and cannot be read."},
    Entry{kStrNotEpubBook, "This is not an EPUB book that can be read: its container or package document is missing or damaged."},
    Entry{kStrNoChapters, "This EPUB book has no chapter that can be read."},
    Entry{kStrChapterUnreadable, "[This chapter cannot be read.]"},
    Entry{kStrOpenWebAddress, "Open this address in the web browser?"},
    Entry{kStrContents, "Contents"},
    Entry{kStrNoContents, "This book has no table of contents."},
    Entry{kStrChapterLabel, "Ch. %1"},
    Entry{kStrNotMobiBook, "This MOBI or AZW3 book cannot be read: it is damaged."},
    Entry{kStrNotFictionBook, "This FictionBook cannot be read: it is damaged or holds no text."},
    Entry{kStrInfoPublisher, "Publisher"},
    Entry{kStrInfoAuthor, "Author"},
    Entry{kStrInfoIsbn, "ISBN"},
    Entry{kStrInfoTitle, "Title"},
    Entry{kStrInfoDatePublished, "Date Published"},
    Entry{kStrInfoProducer, "Producer"},
    Entry{kStrInfoDateProduced, "Date Produced"},
    Entry{kStrInfoNote, "Note"},
    Entry{kStrInfoPrice, "Price"},
    Entry{kStrAllFolders, "All Folders"},
    Entry{kStrAllFoldersChinese, "All Folders"},
    Entry{kStrNotFound, "Not Found!"},
    Entry{kStrDeleteThisNote, "Delete This Note?"},
    Entry{kStrNeedQrmFile, "Enabling This Function by Opening \"Using QRM File\""},
};

// LoadString's binary search relies on this order, so an entry put in the wrong place stops the
// build instead of going unfound at run time. The enum in the header is not in numeric order, so
// place a new entry by its value. Equal ids pass this check, and LoadString then returns the first
// of them.
static_assert(std::is_sorted(kStrings.begin(), kStrings.end(),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }));

}  // namespace

// lower_bound stops at the first id that is not below the one asked for, which may be a different
// one: 40018 lands on 40019, the comparison fails and the result is empty. The end test must come
// first, as a number above the last id leaves nothing to read.
std::string_view LoadString(int id) {
    auto it = std::lower_bound(kStrings.begin(), kStrings.end(), id,
                               [](const Entry& e, int key) { return e.id < key; });
    return it != kStrings.end() && it->id == id ? it->text : std::string_view{};
}

// Callers pick parts by position, so the order within a list string matters. Spaces are kept and
// empty parts count, so a stray comma would shift the parts after it.
std::vector<std::string> LoadStringList(int id) {
    std::vector<std::string> parts;
    std::string_view text = LoadString(id);
    // Without this, an unknown number would give a list of one empty string instead of an empty
    // list.
    if (text.empty()) return parts;
    for (std::size_t start = 0;;) {
        std::size_t comma = text.find(',', start);
        // For "Small,Normal", the first pass finds the comma at 5 and takes 5 characters from 0;
        // the next starts at 6. With no comma left, the length is huge and substr cuts it off at
        // the end of the text.
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

}  // namespace resources
