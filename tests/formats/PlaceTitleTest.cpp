// The status line's title for a place, from the table of contents.

#include <gtest/gtest.h>

#include "formats/PlaceTitle.h"

namespace {

TEST(PlaceTitleTest, TheLastEntryStartingAtOrBeforeThePlace) {
    const std::vector<formats::ContentsEntry> contents = {
        {1, u"One", 1, 0}, {2, u"One, part two", 1, 500}, {1, u"Two", 2, 0}};
    struct Case {
        std::uint32_t chapter, offset;
        std::u16string title;
    };
    const Case cases[] = {
        {0, 0, u""},  // before the first entry (a cover, say)
        {1, 0, u"One"},
        {1, 499, u"One"},
        {1, 500, u"One, part two"},
        {1, 9000, u"One, part two"},
        {2, 10, u"Two"},
        {7, 0, u"Two"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formats::TitleAtPlace(contents, c.chapter, c.offset), c.title) << c.chapter << ":" << c.offset;
    EXPECT_EQ(formats::TitleAtPlace({}, 1, 0), u"");
}

}  // namespace
