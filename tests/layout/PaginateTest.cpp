#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LayoutFixture.h"

namespace {

using namespace testing_support;
using Offsets = std::vector<std::uint32_t>;

class Paginate : public ::testing::Test, public LayoutFixture {};

// Repeats a whole string, since the fill constructor of u16string repeats a single unit and could
// not repeat a surrogate pair.
std::u16string Repeated(std::u16string_view unit, int count) {
    std::u16string text;
    for (int i = 0; i < count; ++i) text += unit;
    return text;
}

// Lines of ten narrow units, three lines a page (see LayoutFixture).
TEST_F(Paginate, PageBoundaries) {
    pictures.sizes = {{1, {40, 38}}, {2, {40, 39}}, {3, {200, 10}}};
    struct Case {
        const char* name;
        std::u16string text;
        Offsets starts;
    };
    const Case cases[] = {
        {"an empty text is one empty page", u"", {0, 0}},
        {"a word that does not fit the last line starts the next page at its first unit",
         u"aaaa bbbb cccc dddd eeee ffff gggg", {0, 30, 34}},
        {"a line end on the last line starts the next page after it", u"a\rb\rc\rd", {0, 6, 7}},
        {"a word wider than any line is broken at the line's end",
         u"ab\r" + std::u16string(12, u'w') + u" c", {0, 17}},
        {"a space that wraps to a new page takes no room there, as on any new line",
         u"aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee ffffffffff g", {0, 32, 65, 67}},
        {"and a page may start inside it", u"a\rb\r" + std::u16string(25, u'w'), {0, 14, 29}},
        {"a picture taller than the rest of the page starts the next page, though it fits "
         "the line", u"a\r" + Picture(2), {0, 2, 6}},
        {"pictures are held to the client area's bottom, not the text area's",
         u"a\r" + Picture(1), {0, 6}},
        {"a picture that fills the page and ends the text leaves no blank page after it",
         Picture(1) + u"\r", {0, 5}},
        {"a picture's page that more text follows is followed by that text's page",
         Picture(1) + u"\rb", {0, 5, 6}},
        {"the last line end of text lines that fills the page still begins an empty page",
         u"a\rb\rc\r", {0, 6, 6}},
        {"ideographs go five to a line", std::u16string(16, u'國'), {0, 15, 16}},
        {"a surrogate pair takes one wide advance", Repeated(u"\xD840\xDC00", 16), {0, 30, 32}},
        {"a rule adds a blank line", u"a" + MarkCode(u'r') + u"b\rc", {0, 8, 9}},
        {"a mark other than b ends the line", u"a" + MarkCode(u'x') + u"b\rc\rd", {0, 10, 11}},
        {"a b mark does not", u"a" + MarkCode(u'b') + u"b\rc\rd", {0, 10}},
        {"a TAB never breaks", u"ab\t\t\tcd\ref", {0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(c.text);
        EXPECT_EQ(Starts(), c.starts);
        EXPECT_EQ(layout.pageCount(), static_cast<std::int32_t>(c.starts.size() - 1));
    }
}

TEST_F(Paginate, PagesRememberTheColourAndLinkInForceAtTheirStart) {
    settings.FontCRef = 0x00000011;
    settings.HyperCRef = 0x00002200;
    LayOut(u"a\rb\r" + ChapterLink(6) + u"c\rd\r" + FontColor(0x3344) + u"e\rf\r" +
           EndLink() + u"g\rh\ri\rj");
    // Link and colour codes take four units here and the link's end three. The third page starts
    // at 20, right on that end code, so its row still holds the link and colour; the code takes
    // effect as the page is read, and the row at 29 shows both reset.
    ASSERT_EQ(Starts(), (Offsets{0, 10, 20, 29, 30}));
    struct Expected {
        std::int32_t linkState;
        platform::ColorRef color;
    };
    const Expected expected[] = {{0, 0x00000011}, {7, 0x00002200}, {7, 0x00003344}, {0, 0x00000011}};
    for (std::size_t page = 0; page < std::size(expected); ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(layout.pages().rows()[page].linkState, expected[page].linkState);
        EXPECT_EQ(layout.pages().rows()[page].textColor, expected[page].color);
    }
}

TEST_F(Paginate, ALinkToAHighNameTagSurvivesThePageBoundary) {
    LayOut(u"a\rb\r" + NameLink(0xFFFF) + u"c\rd");
    ASSERT_EQ(layout.pageCount(), 2);
    // The state is the tag plus one, with 0 for no link. 0xFFFF gives 0x10000, which 16 bits would
    // wrap to 0 and so lose the link.
    EXPECT_EQ(layout.pages().rows()[1].linkState, 0x10000);
}

TEST_F(Paginate, NoteFlagsAreSetByTheRelayout) {
    LayOut(u"a\rb\rc\rd\re\rf\rg", kClient, {0, 7});
    ASSERT_EQ(layout.pageCount(), 3);
    const auto rows = layout.pages().rows();
    EXPECT_TRUE(rows[0].hasNote);
    EXPECT_FALSE(rows[1].hasNote) << "a note flags the first page that starts at or after it";
    EXPECT_TRUE(rows[2].hasNote);
}

TEST_F(Paginate, TheScrollBarRunsFromTheRightInTheRotatedOrientations) {
    const std::u16string text = u"a\rb\rc\rd\re\rf\rg\rh\ri\rj\rk\rl\rm\rn\ro\rp";
    for (std::uint32_t display : {0u, 1u, 2u}) {
        SCOPED_TRACE(display);
        settings.Display = display;
        LayOut(text);
        ASSERT_GE(layout.pageCount(), 3);
        layout.GoToPage(1);
        // The rotated position is the last page's index minus the current page: pageCount() - 1 -
        // 1 for page 1.
        EXPECT_EQ(layout.ScrollPosition(), display == 0 ? 1 : layout.pageCount() - 2);
    }
}

}  // namespace
