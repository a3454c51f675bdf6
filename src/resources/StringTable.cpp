#include "resources/StringTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace resources {
namespace {

struct Entry {
    int id;
    Text text;
};

// Sorted by id.
constexpr std::array kStrings = {
    Entry{kStrAppName, QUIREL_TEXT("StringTable", "Quirel")},
    Entry{kStrFileName, QUIREL_TEXT("StringTable", "File Name")},
    Entry{kStrFileSize, QUIREL_TEXT("StringTable", "File Size")},
    Entry{kStrRatio, QUIREL_TEXT("StringTable", "Ratio")},
    Entry{kStrDeleteThisBook, QUIREL_TEXT("StringTable", "Delete this Book?")},
    Entry{kStrZipFileError, QUIREL_TEXT("StringTable", "Zip File Error!")},
    Entry{kStrNotPalmFile, QUIREL_TEXT("StringTable", "This is not a Palm document file!")},
    Entry{kStrNotEnoughMemory, QUIREL_TEXT("StringTable", "Not Enough Memory!")},
    // The list strings keep their number of items in every language.
    Entry{kStrEncodings, QUIREL_TEXT("StringTable",
                                     "Chinese (Big 5),Chinese (GB),Unicode,Japanese(Shift-JIS),"
                                     "Japanese(EUC),Unicode (UTF-8)")},
    Entry{kStrFontSizes, QUIREL_TEXT("StringTable",
                                     "Small,Normal,Large,Super Large,8 pt,9 pt,10 pt,11 pt,"
                                     "12 pt,14 pt,16 pt,18 pt,20 pt,22 pt,24 pt")},
    Entry{kStrDeleteTempUnzip, QUIREL_TEXT("StringTable", "Delete All Temporary Unzip Files?")},
    Entry{kStrDeleteAllHilight, QUIREL_TEXT("StringTable", "Delete All Hilight?")},
    Entry{kStrDeleteThisHilight, QUIREL_TEXT("StringTable", "Delete This Hilight?")},
    Entry{kStrDeleteThisBookmark, QUIREL_TEXT("StringTable", "Delete This Bookmark?")},
    Entry{kStrEdit, QUIREL_TEXT("StringTable", "Edit")},
    Entry{kStrSelectFolder, QUIREL_TEXT("StringTable", "Select Folder")},
    Entry{kStrNotQuirelFile, QUIREL_TEXT("StringTable", "This is not a Quirel File!")},
    Entry{kStrLinkNotFound, QUIREL_TEXT("StringTable", "Link not found!")},
    Entry{kStrToolTips, QUIREL_TEXT("StringTable",
                                    "Find Next,Bookmark,Full Screen,Last Link,Prev Page,Pages,"
                                    "Next Page,Auto Scroll,Click for Page Flip,Scroll Bar,"
                                    "Contents,Read Aloud")},
    Entry{kStrBookProtected,
          QUIREL_TEXT("StringTable", "This book is protected (DRM) and cannot be read.")},
    Entry{kStrNotEpubBook,
          QUIREL_TEXT("StringTable", "This is not an EPUB book that can be read: its container "
                                     "or package document is missing or damaged.")},
    Entry{kStrNoChapters,
          QUIREL_TEXT("StringTable", "This EPUB book has no chapter that can be read.")},
    Entry{kStrChapterUnreadable, QUIREL_TEXT("StringTable", "[This chapter cannot be read.]")},
    Entry{kStrOpenWebAddress, QUIREL_TEXT("StringTable", "Open this address in the web browser?")},
    Entry{kStrContents, QUIREL_TEXT("StringTable", "Contents")},
    Entry{kStrNoContents, QUIREL_TEXT("StringTable", "This book has no table of contents.")},
    Entry{kStrChapterLabel, QUIREL_TEXT("StringTable", "Ch. %1")},
    Entry{kStrChapterTooLarge,
          QUIREL_TEXT("StringTable", "[This chapter is too large to be shown: it holds more than a million tags.]")},
    Entry{kStrNotMobiBook,
          QUIREL_TEXT("StringTable", "This MOBI or AZW3 book cannot be read: it is damaged.")},
    Entry{kStrNotFictionBook, QUIREL_TEXT("StringTable", "This FictionBook cannot be read: it is "
                                                         "damaged or holds no text.")},
    Entry{kStrInfoPublisher, QUIREL_TEXT("StringTable", "Publisher")},
    Entry{kStrInfoAuthor, QUIREL_TEXT("StringTable", "Author")},
    Entry{kStrInfoIsbn, QUIREL_TEXT("StringTable", "ISBN")},
    Entry{kStrInfoTitle, QUIREL_TEXT("StringTable", "Title")},
    Entry{kStrInfoDatePublished, QUIREL_TEXT("StringTable", "Date Published")},
    Entry{kStrInfoProducer, QUIREL_TEXT("StringTable", "Producer")},
    Entry{kStrInfoDateProduced, QUIREL_TEXT("StringTable", "Date Produced")},
    Entry{kStrInfoNote, QUIREL_TEXT("StringTable", "Note")},
    Entry{kStrInfoPrice, QUIREL_TEXT("StringTable", "Price")},
    Entry{kStrAllFolders, QUIREL_TEXT("StringTable", "All Folders")},
    Entry{kStrAllFoldersChinese, QUIREL_TEXT("StringTable", "All Folders")},
    Entry{kStrNotFound, QUIREL_TEXT("StringTable", "Not Found!")},
    Entry{kStrDeleteThisNote, QUIREL_TEXT("StringTable", "Delete This Note?")},
    Entry{kStrNeedQrmFile,
          QUIREL_TEXT("StringTable", "Enabling This Function by Opening \"Using QRM File\"")},
};

// LoadString's binary search relies on this order, so an entry put in the wrong place stops the
// build instead of going unfound at run time. The enum in the header is not in numeric order, so
// place a new entry by its value. Equal ids pass this check, and LoadString then returns the first
// of them.
static_assert(std::is_sorted(kStrings.begin(), kStrings.end(),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }));

}  // namespace

Text LoadText(int id) {
    auto it = std::lower_bound(kStrings.begin(), kStrings.end(), id,
                               [](const Entry& e, int key) { return e.id < key; });
    return it != kStrings.end() && it->id == id ? it->text : Text{};
}

std::string_view LoadString(int id) { return LoadText(id).source; }

std::vector<std::string> LoadStringList(int id) { return SplitStringList(LoadString(id)); }

std::vector<std::string> SplitStringList(std::string_view text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    for (std::size_t start = 0;;) {
        std::size_t comma = text.find(',', start);
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

}  // namespace resources
