/*
 * Writes a small EPUB of three chapters, the last one empty, joins their texts into one, and
 * checks that offsets in the joined text lead back to a chapter and a place inside it.
 */
#include <gtest/gtest.h>

#include "book/BookFixture.h"
#include "formats/ChapterBook.h"
#include "session/WholeBookText.h"
#include "support/EpubWriter.h"

namespace {

class WholeBookText : public book_test::BookFixture {};

TEST_F(WholeBookText, ChaptersJoinedAndEachOffsetTracedBack) {
    epub_testing::EpubFixture fixture;
    fixture.chapters = {{"a.xhtml", "<p>one</p>", ""}, {"b.xhtml", "<p>two</p>", ""}, {"c.xhtml", "", ""}};
    const std::string path = dir.File("book.epub");
    ASSERT_TRUE(epub_testing::WriteEpub(path, fixture));
    ASSERT_TRUE(doc.LoadDocument(path, 1));
    const session::WholeBookText whole = session::JoinChapters(*doc.chapterBook);
    EXPECT_EQ(whole.units, u"one\r\rtwo\r\r\r");
    // "one" and its two line ends fill units 0 to 4, so the second chapter starts at 5; the empty
    // chapter still gets a start.
    EXPECT_EQ(whole.chapterStarts, (std::vector<std::uint32_t>{0, 5, 10}));
    // Both sides of a boundary: 4 still belongs to chapter 0, 5 opens chapter 1. Offset 11 is the
    // length of the text and stays in the last chapter, at 11 - 10 = 1.
    const struct {
        std::uint32_t offset;
        annotations::Place place;
    } cases[] = {{0, {0, 0}}, {4, {0, 4}}, {5, {1, 0}}, {7, {1, 2}}, {10, {2, 0}}, {11, {2, 1}}};
    for (const auto& c : cases) EXPECT_EQ(whole.PlaceOf(c.offset), c.place) << c.offset;
}

}  // namespace
