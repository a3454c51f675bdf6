// Arbitrary bytes as the parts of an EPUB: a content document converted to book text, a
// package document with the contents documents read from the same bytes, or a whole file
// opened as an EPUB book. Besides the sanitizers' verdict it checks what the layout relies
// on: every inline code the converter writes is whole and names a number it was given.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzBook.h"
#include "formats/ContentToText.h"
#include "formats/EpubContents.h"
#include "formats/EpubPackage.h"

namespace {

// Every id, href and source gets a number, as a book would give them, up to a small limit.
class CountingNames final : public formats::ContentNames {
public:
    std::optional<char16_t> TagOf(std::string_view) override { return Next(); }
    std::optional<formats::LinkCode> LinkOf(std::string_view href) override {
        const auto number = Next();
        if (!number) return std::nullopt;
        return formats::LinkCode{href.size() % 2 ? layout::kCodeChapterLink : layout::kCodeNameLink,
                                 *number};
    }
    std::optional<char16_t> PictureOf(std::string_view) override { return Next(); }
    std::optional<char16_t> InlinePictureOf(std::string) override { return Next(); }
    bool IsNoteTarget(std::string_view id) override { return id.size() % 2 == 1; }
    char16_t given = 0;

private:
    std::optional<char16_t> Next() {
        if (given >= 64) return std::nullopt;
        return given++;
    }
};

void ConvertContent(std::string_view bytes) {
    CountingNames names;
    const formats::ContentText content = formats::ContentToText(bytes, names, {bytes.size() % 2 == 0, {}});
    fuzz_book::CheckCodes(content.text, names.given);
    for (const formats::ContentHeading& heading : content.headings) {
        REQUIRE(heading.offset <= content.text.size());
        REQUIRE(heading.level >= 1 && heading.level <= 6);
    }
    // A note's text is whole blocks of the document: its codes are whole too.
    for (const formats::ContentNote& note : content.notes) fuzz_book::CheckCodes(note.text, names.given);
    for (const formats::ContentNoteReference& reference : content.noteReferences) REQUIRE(reference.tag < names.given);
}

void ReadPackageParts(std::string_view bytes) {
    formats::EpubPackage package;
    if (formats::ReadPackage(bytes, "OEBPS/content.opf", package))
        for (const std::size_t item : package.spine) REQUIRE(item < package.manifest.size());
    formats::PackageMemberOf(bytes);
    formats::ReadNcx(bytes, "OEBPS/toc.ncx");
    formats::ReadNavigationDocument(bytes, "OEBPS/nav.xhtml");
}

}  // namespace

// The first byte, when there is one, picks the part; the rest is its bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t part = data[0] % 3;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (part == 0) ConvertContent(bytes);
    if (part == 1) ReadPackageParts(bytes);
    if (part == 2) {
        std::uint32_t encode = 1;
        book::CBookDoc doc;
        fuzz_book::SilentMessageBox messages;
        fuzz_book::LoadChecked("epub", encode, data + 1, size - 1, doc, messages);
    }
    return 0;
}
