// Arbitrary bytes as a FictionBook, read into a markup book and every chapter converted,
// with its contents. What must hold: a book that opens has chapters, and every contents
// entry names a chapter of the book.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "FuzzRequire.h"
#include "formats/EpubBook.h"
#include "formats/FictionBook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    formats::MarkupSource source;
    if (!formats::ReadFictionBook({reinterpret_cast<const char*>(data), size}, source)) return 0;
    std::unique_ptr<formats::EpubBook> book;
    if (formats::EpubBook::OpenPackage(std::move(source.members), std::move(source.package), {}, book) !=
        formats::EpubOpen::kOpened)
        return 0;
    REQUIRE(book->ChapterCount() > 0);
    std::u16string text;
    for (std::uint32_t chapter = 0; chapter < book->ChapterCount(); ++chapter) book->ChapterText(chapter, text);
    for (const formats::ContentsEntry& entry : book->Contents()) REQUIRE(entry.chapter < book->ChapterCount());
    return 0;
}
