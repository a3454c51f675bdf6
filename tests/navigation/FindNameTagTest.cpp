// The search for a name tag: only the tag's start code with the fourth unit 1 counts.

#include <gtest/gtest.h>

#include <string>

#include "navigation/FindNameTag.h"

namespace {

using navigation::FindNameTag;

struct Case {
    const char* name;
    std::u16string text;
    char16_t tag;
    // Index of the tag unit itself, two past the start of the code: a code starting at 2 is found
    // at 4.
    std::optional<std::uint32_t> found;
};

TEST(FindNameTag, FindsTheFirstTagWithFourthUnitOne) {
    // The literals are split before "cd" because c and d are hex digits, which the \x escape would
    // otherwise take in. A code cut off before its fourth unit must not match.
    const Case cases[] = {
        {"tag in the middle", u"ab\x0001\x0003\x0005\x0001" u"cd", 5, 4},
        {"first of two", u"\x0001\x0003\x0005\x0001x\x0001\x0003\x0005\x0001", 5, 2},
        {"fourth unit not one", u"ab\x0001\x0003\x0005\x0002" u"cd", 5, std::nullopt},
        {"other tag", u"ab\x0001\x0003\x0006\x0001", 5, std::nullopt},
        {"a link, not a tag", u"ab\x0001\x0001\x0005\x0001", 5, std::nullopt},
        {"cut at the end", u"ab\x0001\x0003\x0005", 5, std::nullopt},
        {"tag ends the text", u"\x0001\x0003\x0005\x0001", 5, 2},
        {"empty text", u"", 5, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindNameTag(c.text, c.tag), c.found) << c.name;
}

}  // namespace
