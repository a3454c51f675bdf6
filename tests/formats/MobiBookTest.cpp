#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/BookFixture.h"
#include "formats/ChapterBook.h"
#include "formats/LinkCodes.h"
#include "formats/MobiPackage.h"
#include "layout/InlineCodes.h"
#include "navigation/FindNameTag.h"
#include "resources/StringTable.h"

namespace {

using formats_testing::LinksOf;

std::string Sample(const char* name) {
    return testing_support::ReadFile(std::string(QUIREL_TEST_DATA_DIR) + "/" + name);
}

class MobiBook : public book_test::BookFixture {
protected:
    // Dereferences doc.chapterBook, so call it, or ChapterText, only after a load that set the
    // pointer; the tests assert this first.
    formats::ChapterBook& Book() { return *doc.chapterBook; }
    std::u16string ChapterText(std::uint32_t chapter) {
        std::u16string text;
        Book().ChapterText(chapter, text);
        return text;
    }
};

struct SampleCase {
    const char* sample;
    const char* name;  // as the book is stored: the format is in the bytes, whatever the name
    // Expected level of contents[2], the first section of the second chapter: 1 in learning.mobi,
    // 2 in learning.azw3.
    std::uint32_t firstSectionLevel;
};

// The sample books: a title page, three chapters (the second with two sections, the first
// with a picture, a footnote and a link to the third) and a page of contents.
TEST_F(MobiBook, ChaptersContentsLinksAndPictures) {
    const SampleCase cases[] = {
        {"learning.mobi", "learning.mobi", 1},
        {"learning.mobi", "learning.prc", 1},
        {"learning.azw3", "learning.azw3", 2},
        {"learning.azw3", "learning.azw", 2},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(Sample(c.sample), 1, c.name));
        ASSERT_TRUE(doc.chapterBook);
        EXPECT_EQ(Book().ChapterCount(), 5u);
        EXPECT_EQ(doc.title, "学习系统");

        const auto contents = Book().Contents();
        ASSERT_EQ(contents.size(), 5u);
        const std::uint32_t chapters[] = {1, 2, 2, 2, 3};
        for (std::size_t i = 0; i < contents.size(); ++i) EXPECT_EQ(contents[i].chapter, chapters[i]) << i;
        EXPECT_EQ(contents[2].title, u"第一节 概览");
        EXPECT_EQ(contents[2].level, c.firstSectionLevel);
        const std::u16string second = ChapterText(2);
        const std::size_t heading = second.find(u"第二节 工具");
        EXPECT_LE(Book().ContentsOffset(3), heading);
        EXPECT_LE(heading - Book().ContentsOffset(3), 12u) << "the entry lands on its heading, after its codes";

        const std::u16string first = ChapterText(1);
        const std::u16string picture{layout::kCodeStart, layout::kCodePicture};
        EXPECT_NE(first.find(picture), std::u16string::npos);
        bool toThird = false;
        for (const auto& [kind, target] : LinksOf(first))
            if ((kind == layout::kCodeNameLink && Book().ChapterOfTag(target) == 3u) ||
                (kind == layout::kCodeChapterLink && target == 3u))
                toThird = true;
        EXPECT_TRUE(toThird) << "参见第三章 leads to the third chapter";
        EXPECT_TRUE(messages.texts.empty());
    }
}

TEST_F(MobiBook, ABookThatCannotBeReadSaysWhy) {
    std::string protectedBook = Sample("learning.azw3");
    // The record list starts at byte 78 with a big-endian four-byte offset. Only its low half is
    // read, which is enough while record 0 starts below 65536. The casts keep bytes from 0x80 up
    // from being sign-extended.
    const std::size_t record0 = static_cast<unsigned char>(protectedBook[80]) << 8 |
                                static_cast<unsigned char>(protectedBook[81]);
    // Low byte of the big-endian encryption field at bytes 12 and 13 of record 0; a nonzero value
    // marks the text as encrypted.
    protectedBook[record0 + 13] = 2;
    const std::string whole = Sample("learning.mobi");
    struct Refusal {
        std::string bytes;
        const char* name;
        int message;
    };
    const Refusal cases[] = {
        {protectedBook, "book.azw3", resources::kStrBookProtected},
        {whole.substr(0, whole.size() / 3), "book.mobi", resources::kStrNotMobiBook},
        {"BOOKMOBI? not at all", "book.mobi", resources::kStrNotMobiBook},
    };
    for (const Refusal& c : cases) {
        // The check below wants exactly one message for each case, so those of the previous case
        // have to go first.
        messages.texts.clear();
        EXPECT_FALSE(Load(c.bytes, 1, c.name)) << c.name;
        EXPECT_FALSE(doc.chapterBook);
        EXPECT_FALSE(doc.BookText);
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_EQ(messages.texts[0], resources::LoadString(c.message));
    }
}

struct SplitCase {
    const char* name;
    std::string markup;
    std::vector<std::string> pieces;
};

TEST(OldMobiFlow, CutAtPageBreaksElseAtHeadings) {
    // Page breaks win over headings, and h1 over h2. Break tags match in either letter case and
    // vanish from the pieces, while a heading stays and opens its piece. A piece with neither text
    // nor picture is joined to a neighbour, so One, break, empty anchor, break, Two gives two
    // pieces, not three. An h10 tag does not count as h1.
    const SplitCase cases[] = {
        {"page breaks, the break tags dropped",
         "<body><p>One</p><mbp:pagebreak/><p>Two</p><MBP:PAGEBREAK /><p>Three</p></body>",
         {"<body><p>One</p>", "<p>Two</p>", "<p>Three</p></body>"}},
        {"a piece without text goes with the next",
         "<p>One</p><mbp:pagebreak/><a id=\"x\"></a> <mbp:pagebreak/><p>Two</p>",
         {"<p>One</p>", "<a id=\"x\"></a> <p>Two</p>"}},
        {"a last piece without text goes with the one before", "<p>One</p><mbp:pagebreak/><a></a></body>",
         {"<p>One</p><a></a></body>"}},
        {"a picture is content", "<p>a</p><mbp:pagebreak/><img src=\"r.jpg\"/>", {"<p>a</p>", "<img src=\"r.jpg\"/>"}},
        {"headings without page breaks", "<p>Front</p><h1>A</h1><p>a</p><h1 class=\"c\">B</h1><h10>no</h10>",
         {"<p>Front</p>", "<h1>A</h1><p>a</p>", "<h1 class=\"c\">B</h1><h10>no</h10>"}},
        {"second-level headings when there is no first", "<h2>A</h2>a<h2>B</h2>b", {"<h2>A</h2>a", "<h2>B</h2>b"}},
        {"neither", "<p>all</p>", {"<p>all</p>"}},
        {"a break tag cut short", "<p>a</p><mbp:pagebreak", {"<p>a</p>"}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(formats::SplitOldFlow(c.markup), c.pieces) << c.name;
}

}  // namespace
