#pragma once
// The one table of the books the reader reads: every list of formats (the loaders, the
// Select Book screen, the zip chooser, the Open dialog's filter, --help, the desktop entry
// and the MIME package) is this table or is checked against it. A new format is a row here
// and a loader for its BookFormat.

#include <span>
#include <string_view>

namespace platform {

// Which loader reads a book.
enum class BookFormat { Text, PalmDoc, Html, Packaged, Epub, Mobi, FictionBook, PocketWord, ZipArchive };

struct BookKind {
    std::string_view extension;  // lower case, without the '.'
    std::string_view name;       // as quirel-tool and Book Information name it
    std::string_view mimeType;   // the type the desktop knows it by; "" for none
    bool ownMimeType;            // the reader's MIME package gives the type its pattern
    bool inFolders;              // the Select Book screen lists it (HTML only with UseHTML)
    bool inZips;                 // the zip chooser lists a member of it
    BookFormat format;
};

std::span<const BookKind> AllBookKinds();

// The kind of `extension` (without the '.'), compared without regard to ASCII case; null
// when the reader reads no such book.
const BookKind* FindBookKind(std::string_view extension);

// The kind of the file named `path` by its extension, after the last '.' of its last part.
const BookKind* BookKindOfName(std::string_view path);

}  // namespace platform
