#pragma once
// The packer's description of a book: one "key: value" a line, '#' starting a comment.
//
//   title: ...  author:  publisher:  date-published:  isbn:  producer:  date-produced:
//   note:  price:                  the nine information fields, UTF-8, each at most once
//   encoding: N                    the Encode chapters carry (0-5; default 2, Unicode)
//   chapter: FILE                  a chapter source, in reading order; the first opens the book
//   picture: FILE [WIDTH HEIGHT]   an image; the room reserved for it is its own size unless
//                                  given
//
// Files are named relative to the manifest's folder. A chapter or picture is named in the
// markup by its file name without the extension, so two may not share one.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/BookInfo.h"
#include "formats/ImageSize.h"

namespace formats {

// The keys of the information fields, by field number.
inline constexpr std::string_view kInfoKeys[kBookInfoFields] = {
    "title",    "author",        "publisher", "date-published", "isbn",
    "producer", "date-produced", "note",      "price",
};

struct PackManifest {
    struct Part {
        std::string file;
        std::string name;               // the file name without folder and extension
        int line = 0;                   // where the manifest names it
        std::optional<ImageSize> room;  // pictures only
    };

    std::array<std::string, kBookInfoFields> info;  // UTF-8, by field number
    std::uint32_t encoding = 2;
    std::vector<Part> chapters;
    std::vector<Part> pictures;
};

// False with `error` ("line N: ...") on an unknown key, a bad value, a repeated field or
// name, or a manifest without chapters.
bool ReadPackManifest(std::string_view text, PackManifest& manifest, std::string& error);

}  // namespace formats
