#include "book/FormatLoaders.h"

#include <array>

#include "book/CBookDoc.h"
#include "formats/EpubLoader.h"
#include "formats/FictionBookLoader.h"
#include "formats/MobiLoader.h"
#include "formats/PackagedBook.h"
#include "formats/PalmDocLoader.h"
#include "formats/PocketWordLoader.h"
#include "formats/TextHeadings.h"

namespace book {
namespace {

bool LoadPlainText(CBookDoc& doc, std::uint64_t size, std::uint32_t& encode) {
    return doc.LoadText(size, false, encode);
}
bool LoadHtml(CBookDoc& doc, std::uint64_t size, std::uint32_t& encode) {
    return doc.LoadText(size, true, encode);
}
// MOBI text is in the book's own encoding, which the book states: Encode plays no part.
bool LoadMobi(CBookDoc& doc, std::uint64_t size, std::uint32_t&) {
    return formats::LoadMobi(doc, doc, size);
}
// FictionBook text is Unicode after the parser: Encode plays no part.
bool LoadFictionBook(CBookDoc& doc, std::uint64_t size, std::uint32_t&) {
    return formats::LoadFictionBook(doc, doc, size);
}
// A Palm database of type BOOKMOBI is a MOBI book, whatever its extension says. A Palm
// DOC is a text book: its headings are its contents, found once it is decoded.
bool LoadPalmDoc(CBookDoc& doc, std::uint64_t size, std::uint32_t& encode) {
    if (formats::IsMobiFile(doc)) {
        doc.formatName = "MOBI";
        return formats::LoadMobi(doc, doc, size);
    }
    if (!formats::LoadPalmDoc(doc, size, encode)) return false;
    doc.FindTextContents();
    return true;
}
bool LoadPackage(CBookDoc& doc, std::uint64_t size, std::uint32_t& encode) {
    return formats::LoadPackage(doc, doc, size, encode);
}
// EPUB text is Unicode in the book: Encode plays no part.
bool LoadEpub(CBookDoc& doc, std::uint64_t size, std::uint32_t&) {
    return formats::LoadEpub(doc, doc, size);
}
// Pocket Word text is UTF-16 in the file or RTF escapes: Encode plays no part.
bool LoadPocketWord(CBookDoc& doc, std::uint64_t size, std::uint32_t&) {
    return formats::LoadPocketWord(doc, size);
}

using platform::BookFormat;

// One loader for each format of the kinds' table but the zip archive.
constexpr std::array kLoaders{
    FormatLoader{BookFormat::Text, &LoadPlainText, false},
    FormatLoader{BookFormat::PalmDoc, &LoadPalmDoc, false},
    FormatLoader{BookFormat::Html, &LoadHtml, false},
    FormatLoader{BookFormat::Packaged, &LoadPackage, true},
    FormatLoader{BookFormat::Epub, &LoadEpub, true},
    FormatLoader{BookFormat::Mobi, &LoadMobi, true},
    FormatLoader{BookFormat::FictionBook, &LoadFictionBook, true},
    FormatLoader{BookFormat::PocketWord, &LoadPocketWord, false},
};

}  // namespace

const FormatLoader* FindFormatLoader(std::string_view extension) {
    const platform::BookKind* kind = platform::FindBookKind(extension);
    if (!kind) return nullptr;
    for (const FormatLoader& loader : kLoaders)
        if (loader.format == kind->format) return &loader;
    return nullptr;
}

}  // namespace book
