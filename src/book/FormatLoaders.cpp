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
#include "platform/AsciiCase.h"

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
    if (formats::IsMobiFile(doc)) return formats::LoadMobi(doc, doc, size);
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

constexpr std::array kLoaders{
    FormatLoader{"txt", "text", &LoadPlainText, false},
    FormatLoader{"prc", "Palm DOC", &LoadPalmDoc, false},
    FormatLoader{"pdb", "Palm DOC", &LoadPalmDoc, false},
    FormatLoader{"htm", "HTML", &LoadHtml, false},
    FormatLoader{"html", "HTML", &LoadHtml, false},
    FormatLoader{"qrk", "packaged book", &LoadPackage, true},
    FormatLoader{"epub", "EPUB", &LoadEpub, true},
    FormatLoader{"mobi", "MOBI", &LoadMobi, true},
    FormatLoader{"azw3", "AZW3", &LoadMobi, true},
    FormatLoader{"azw", "MOBI", &LoadMobi, true},
    FormatLoader{"fb2", "FictionBook", &LoadFictionBook, true},
    FormatLoader{"pwi", "Pocket Word", &LoadPocketWord, false},
    FormatLoader{"psw", "Pocket Word", &LoadPocketWord, false},
};

}  // namespace

std::span<const FormatLoader> AllFormatLoaders() { return kLoaders; }

const FormatLoader* FindFormatLoader(std::string_view extension) {
    for (const FormatLoader& loader : kLoaders)
        if (platform::EqualsIgnoringAsciiCase(loader.extension, extension)) return &loader;
    return nullptr;
}

}  // namespace book
