#pragma once
// An EPUB made by code, opened as the reader opens a book, with its chapters at hand.

#include <cstdint>
#include <string>

#include "book/BookFixture.h"
#include "formats/ChapterBook.h"
#include "support/EpubWriter.h"

namespace epub_testing {

// The first bytes of a PNG of that size: enough for its size to be read.
inline std::string PngHead(std::uint32_t w, std::uint32_t h) {
    std::string b("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    for (std::uint32_t v : {w, h})
        for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<char>(v >> shift));
    return b + std::string(5, '\0');
}

class EpubBookFixture : public book_test::BookFixture {
protected:
    bool Open(const EpubFixture& fixture, std::uint32_t chapter = 0) {
        const std::string path = dir.File("book.epub");
        EXPECT_TRUE(WriteEpub(path, fixture));
        doc.currentChapter = chapter;
        return doc.LoadDocument(path, 1).has_value();
    }
    formats::ChapterBook& Book() { return *doc.chapterBook; }
    std::u16string ChapterText(std::uint32_t chapter) {
        std::u16string text;
        Book().ChapterText(chapter, text);
        return text;
    }
};

}  // namespace epub_testing
