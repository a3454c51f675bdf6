#pragma once
// A MOBI or AZW3 (KF8) book read through libmobi: the markup of its parts in reading
// order, its pictures, its metadata and the table of contents libmobi rebuilds from the
// book's NCX index, in the form of an EPUB 2 NCX. The bytes are checked before libmobi
// sees them: a Palm database of type BOOKMOBI whose record list lies inside the file and
// whose text records are as many and as large as the format allows.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace formats {

struct MobiPart {
    std::string name;    // as the links of the other parts name it: "part00000.html"
    std::string markup;  // HTML (old MOBI) or XHTML (KF8)
};

struct MobiResource {
    std::string name;       // "resource00000.jpg", as the markup's img src names it
    std::string mediaType;  // "image/jpeg"
    std::vector<std::uint8_t> bytes;
};

struct MobiMetadata {
    std::string title, author, publisher, isbn, description, date, language;
    std::string coverName;  // the resource that is the cover, empty when none is named
    std::string encoding;   // of its text, as the header gives it
};

struct MobiFile {
    bool kf8 = false;
    std::vector<MobiPart> parts;
    std::vector<MobiResource> resources;
    MobiMetadata metadata;
    std::string ncx;  // empty when the book has no table of contents
};

enum class MobiOpen { kOpened, kNotMobi, kProtected, kDamaged };

// Whether the bytes start like a Palm database of type BOOKMOBI (the first 68 suffice).
bool IsMobiDatabase(std::span<const std::uint8_t> bytes);

// Reads the whole book from its bytes. Anything but kOpened leaves `book` empty.
MobiOpen ReadMobiFile(std::span<const std::uint8_t> bytes, MobiFile& book);

}  // namespace formats
