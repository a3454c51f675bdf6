// Arbitrary bytes as a MOBI or AZW3 book opened as the reader opens one: libmobi, the old
// flow's split into chapters and its relinking, the conversion of the chapters to book text
// and the contents. What must hold besides the sanitizers' verdict: every load keeps the
// rules of fuzz_book::LoadChecked, every chapter's codes are whole, and every contents entry
// names a chapter the book has.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzBook.h"
#include "formats/ChapterBook.h"

// As fuzz_mobi: libmobi's own small losses on damaged books are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libmobi.so"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t encode = 1;
    book::CBookDoc doc;
    fuzz_book::SilentMessageBox messages;
    if (!fuzz_book::LoadChecked(size % 2 ? "azw3" : "mobi", encode, data, size, doc, messages)) return 0;
    const auto& book = doc.chapterBook;
    REQUIRE(book);
    const std::uint32_t chapters = book->ChapterCount();
    REQUIRE(chapters > 0);
    // A few chapters are enough to reach the split's pieces; every one would be slow.
    for (std::uint32_t chapter = 0; chapter < std::min<std::uint32_t>(chapters, 8); ++chapter) {
        std::u16string text;
        book->ChapterText(chapter, text);
        fuzz_book::CheckCodes(text);
    }
    for (const formats::ContentsEntry& entry : book->Contents()) {
        REQUIRE(entry.chapter < chapters);
        REQUIRE(entry.level >= 1);
    }
    return 0;
}
