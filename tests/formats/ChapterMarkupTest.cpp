// The packer's chapter markup: what each piece of markup becomes in the book text, and the
// faults it reports with their line.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "formats/ChapterMarkup.h"

namespace {

// Stands in for the packed book's names, with fixed numbers that the expected codes can spell out.
// An unknown name gives no value, which is what the converter turns into its "no chapter named"
// and "no picture named" faults.
class FixedNames : public formats::MarkupNames {
public:
    std::optional<std::uint16_t> Chapter(std::string_view name) const override {
        return Find(chapters, name);
    }
    std::optional<std::uint16_t> Picture(std::string_view name) const override {
        return Find(pictures, name);
    }

    // std::less<> lets find take a string_view directly, without building a string for each
    // lookup.
    std::map<std::string, std::uint16_t, std::less<>> chapters{{"intro", 0}, {"second", 2}};
    std::map<std::string, std::uint16_t, std::less<>> pictures{{"lamp", 5}};

private:
    static std::optional<std::uint16_t> Find(
        const std::map<std::string, std::uint16_t, std::less<>>& names, std::string_view name) {
        auto found = names.find(name);
        if (found == names.end()) return std::nullopt;
        return found->second;
    }
};

TEST(ChapterMarkup, BecomesTheInlineCodes) {
    // A start is 1, its kind and its operands; an end is 2, the kind and 0, and both kinds of link
    // end with kind 0. Tags get their numbers when first named, by a jump as much as by a tag:
    // "{jump end}" already claims 0, which the later "{tag end}" then uses. Colour #12AB00 becomes
    // 0xAB12, with red in the low byte and green in the high one.
    const struct {
        const char* name;
        std::string source;
        std::u16string text;
    } cases[] = {
        {"plain UTF-8", "Quirel 閱讀器", u"Quirel 閱讀器"},
        {"line ends become CR", "a\nb\r\nc\rd", u"a\rb\rc\rd"},
        {"a UTF-8 mark is dropped", "\xEF\xBB\xBFx", u"x"},
        {"a doubled brace is a brace", "{{x} }", u"{x} }"},
        {"a chapter link", "{chapter second}go{/link}", {1, 0, 2, 0, u'g', u'o', 2, 0, 0}},
        {"a tag and a link to it",
         "{jump end}j{/link}{tag end}t{/tag}",
         {1, 1, 0, 0, u'j', 2, 0, 0, 1, 3, 0, 1, u't', 2, 3, 0}},
        {"tags numbered in the order first named",
         "{tag b}{/tag}{tag a}{/tag}{jump a}{/link}",
         {1, 3, 0, 1, 2, 3, 0, 1, 3, 1, 1, 2, 3, 0, 1, 1, 1, 0, 2, 0, 0}},
        {"a colour keeps red and green",
         "{color #12AB00}c{/color}",
         {1, 7, 0xAB12, 0, u'c', 2, 7, 0}},
        {"a picture", "{picture lamp}", {1, 4, 5, 0}},
        {"a rule takes five units", "{rule}", {1, 6, u'r', 0, 0}},
        {"a tab stop takes four", "{tab}", {1, 6, u'd', 0}},
        {"marks b and d take four, others five",
         "{mark b}{mark q}",
         {1, 6, u'b', 0, 1, 6, u'q', 0, 0}},
        {"a TAB stays", "a\tb", u"a\tb"},
    };
    // Holds nothing that a conversion changes, so one object serves all the cases, while text and
    // error start afresh in each.
    const FixedNames names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::u16string text;
        std::string error;
        ASSERT_TRUE(formats::ConvertChapterMarkup(c.source, names, text, error)) << error;
        EXPECT_EQ(text, c.text);
    }
}

TEST(ChapterMarkup, FaultsAreReportedWithTheirLine) {
    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {"ok\n\xFF", "line 1: the text is not valid UTF-8"},
        {"a\n\x01", "line 2: a control character the book text cannot hold"},
        {"a\nb\n{chapter", "line 3: a '{' without its '}'"},
        {"{chapter\nintro}", "line 1: a markup that runs past its line"},
        {"\n{bold}", "line 2: unknown markup {bold}"},
        {"{chapter nowhere}", "line 1: no chapter named 'nowhere'"},
        {"{picture nothing}", "line 1: no picture named 'nothing'"},
        {"{/link}", "line 1: an end without its start"},
        {"{tag a}{tag b}", "line 1: a span inside another of its kind"},
        {"{tag a}{/tag}\n{tag a}{/tag}", "line 2: a second tag 'a'"},
        {"{jump}", "line 1: a tag needs a name"},
        {"{color #FF0000}\n", "line 2: a span the chapter does not end"},
        {"{color red}", "line 1: a colour is #RRGG00"},
        {"{color #FFFFFF}", "line 1: a colour's blue must be 00: the book keeps red and green"},
        {"{rule x}", "line 1: {rule} takes nothing"},
        {"{mark 1}", "line 1: a mark is one letter"},
        {"\n{jump gone}{/link}\n", "line 2: a link to tag 'gone', which the chapter does not have"},
    };
    const FixedNames names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        std::u16string text;
        std::string error;
        EXPECT_FALSE(formats::ConvertChapterMarkup(c.source, names, text, error));
        // The whole message is compared, so a change of wording or of line counting fails here
        // too.
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
