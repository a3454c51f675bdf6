#pragma once
// What an EPUB's container document and package document say: where the package is, the
// manifest, the spine in reading order, the metadata and where the table of contents and
// the cover are.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/BookInfo.h"
#include "layout/PageProgression.h"

namespace formats {

struct EpubItem {
    std::string id;
    std::string member;  // the stored name in the archive
    std::string mediaType;
    std::string properties;
    std::string fallback;  // the id of the item that stands in for it; "" when none
};

struct EpubPackage {
    std::string packageMember;
    std::vector<EpubItem> manifest;
    // Manifest indices of the spine's pages, in reading order: each itemref's content
    // document, the first of its fallback chain when the item itself is none, else the
    // chain's first picture, which is a page of its own. Items the manifest lacks and
    // chains with neither are left out; an item listed twice is read twice.
    std::vector<std::size_t> spine;
    // The spine's page-progression-direction; none for "default" or none given.
    std::optional<layout::PageProgression> pageProgression;
    std::string ncxMember;     // "" when none
    std::string navMember;     // "" when none
    std::string coverMember;   // the cover image; "" when none
    BookInfoValues info;       // by the packaged book's nine fields
    std::string language;
    std::string encoding = "UTF-8";  // what the book's text was written in, as it says
};

// The package document's member named by META-INF/container.xml; none when the container
// document is not XML or names none.
std::optional<std::string> PackageMemberOf(std::string_view containerXml);

// Reads the package document `bytes`, stored as `member`. False when it is not XML or its
// root is not a package.
bool ReadPackage(std::string_view bytes, const std::string& member, EpubPackage& package);

// A media type of a content document the reader converts.
bool IsContentDocument(std::string_view mediaType);

// A media type of a picture the reader draws, which a spine item may be as a page of its own.
bool IsPictureType(std::string_view mediaType);

}  // namespace formats
