// Names taken from the text: MakeExcerpt's skipping and limit, the proposals of the
// Bookmark command, and the 15-unit cut of a stored name.

#include <gtest/gtest.h>

#include <string>

#include "annotations/BookmarkProposal.h"
#include "annotations/MakeExcerpt.h"
#include "annotations/NameField.h"

namespace {

using annotations::MakeExcerpt;

// Checks the three ways a name is drawn from text: copying an excerpt, proposing a bookmark and
// cutting a name to 15 units. Each test runs a table of cases and prints the case's label on
// failure. Lengths count UTF-16 units, so a character outside the basic plane takes two, and
// layout codes inside the text must be stepped over whole.
TEST(MakeExcerpt, CopiesVisibleUnitsUpToTheLimit) {
    const std::u16string codes = u"\x01\x03\x05\x01";  // a name-tag start: four units
    struct Case {
        const char* what;
        std::u16string text;
        std::uint32_t start;
        std::uint32_t limit;
        std::u16string expected;
    };
    // The limit is capped at 15 even when 40 is asked for, and it counts only units copied. A
    // start code is skipped as four units and a span end as three; a code cut off by the end of
    // the text must not carry the reading past it. Texts holding a 0 need the explicit length, as
    // the pointer constructor would stop there.
    const Case cases[] = {
        {"plain", u"Hello world", 0, 5, u"Hello"},
        {"at most 15", u"abcdefghijklmnopqrstuvwxyz", 2, 40, u"cdefghijklmnopq"},
        {"stops at CR", u"one\r\ntwo", 0, 15, u"one"},
        {"stops at 0", std::u16string(u"ab\0cd", 5), 0, 15, u"ab"},
        {"keeps LF and TAB", u"a\nb\tc", 0, 15, u"a\nb\tc"},
        {"leading spaces skipped", u"   word", 0, 15, u"word"},
        {"later spaces kept", u"a b", 0, 15, u"a b"},
        {"code start skipped", u"x" + codes + u"yz", 0, 15, u"xyz"},
        {"span end skipped", u"x\x02\x07\x07yz", 0, 15, u"xyz"},
        // Two spaces and three letters selected: only copied units count, so two more
        // units come from after the selection.
        {"limit counts copied units only", u"  abcdefg", 0, 5, u"abcde"},
        {"a code at the end of the text", u"ab\x01\x03", 0, 15, u"ab"},
        {"start past the end", u"abc", 9, 15, u""},
        {"limit 0", u"abc", 0, 0, u""},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeExcerpt(c.text, c.start, c.limit), c.expected) << c.what;
}

TEST(ProposeBookmark, TakesThePageWithoutASelectionAndTheSelectionWithOne) {
    const std::u16string text = u"First page.\rSecond page starts here and goes on";
    struct Case {
        const char* what;
        std::uint32_t selStart, selEnd, pageStart;
        std::u16string name;
        std::uint32_t position;
    };
    // The second page begins at 12, after 11 units and the CR, and "start" covers 24 up to but not
    // including 29. Equal ends mean no selection, so the page start is used. A page start past the
    // text gives an empty name, yet the position stays 999 and is not clamped.
    const Case cases[] = {
        {"page, up to the line end", 5, 5, 0, u"First page.", 0},
        {"page, 15 units", 0, 0, 12, u"Second page sta", 12},
        {"selection", 24, 29, 12, u"start", 24},
        {"selection given backwards", 29, 24, 12, u"start", 24},
        {"page start past the text", 0, 0, 999, u"", 999},
    };
    for (const Case& c : cases) {
        auto proposal = annotations::ProposeBookmark(text, c.selStart, c.selEnd, c.pageStart, 3);
        EXPECT_EQ(proposal.name, c.name) << c.what;
        EXPECT_EQ(proposal.place.position, c.position) << c.what;
        EXPECT_EQ(proposal.place.chapter, 3u) << c.what;
    }
}

TEST(CutName, KeepsFifteenUnitsAndWholeCharacters) {
    const std::u16string clef = u"\U0001D11E";  // one character, two units
    struct Case {
        const char* what;
        std::u16string name;
        std::u16string expected;
    };
    // Thirteen units and the clef make exactly 15 and fit. After fourteen units the limit would
    // fall between the clef's two halves, so the whole character is dropped and 14 units remain.
    const Case cases[] = {
        {"short", u"abc", u"abc"},
        {"cut", u"0123456789abcdefgh", u"0123456789abcde"},
        {"pair kept whole", u"0123456789abc" + clef, u"0123456789abc" + clef},
        {"pair not cut in two", u"0123456789abcd" + clef, u"0123456789abcd"},
        {"a 0 unit ends it", std::u16string(u"ab\0cd", 5), u"ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(annotations::CutName(c.name), c.expected) << c.what;
}

}  // namespace
