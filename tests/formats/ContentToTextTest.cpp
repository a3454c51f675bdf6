#include <gtest/gtest.h>

#include <map>
#include <string>

#include "formats/ContentToText.h"
#include "layout/InlineCodes.h"

namespace {

using namespace layout;
using formats::ContentText;
using formats::LinkCode;

// Ids and link targets of a small book: "next.xhtml" is chapter 2, "#id" a tag of this
// document, pictures named "*.png" are entry 7; anything else is no target.
class Names final : public formats::ContentNames {
public:
    // emplace leaves an existing entry alone, so an id asked for twice keeps its first number. The
    // size is taken before the insertion, which gives 0 to the first id. A link to "#z" can thus
    // reserve the number before the element with that id is met.
    std::optional<char16_t> TagOf(std::string_view id) override {
        const auto [at, added] = tags.emplace(std::string(id), static_cast<char16_t>(tags.size()));
        return at->second;
    }
    std::optional<LinkCode> LinkOf(std::string_view href) override {
        if (href == "next.xhtml") return LinkCode{kCodeChapterLink, 2};
        // The dereference is sound because TagOf here returns a number for any id.
        if (href.starts_with("#")) return LinkCode{kCodeNameLink, *TagOf(href.substr(1))};
        return std::nullopt;
    }
    std::optional<char16_t> PictureOf(std::string_view source) override {
        if (source.ends_with(".png")) return 7;
        return std::nullopt;
    }
    std::map<std::string, char16_t, std::less<>> tags;
};

// Codes contain zero units, at which a string built from a plain literal would stop. A list keeps
// its full length.
std::u16string Units(std::initializer_list<char16_t> units) { return {units.begin(), units.end()}; }
// A place links reach, of no length, and a heading's tag over its text.
std::u16string Id(char16_t n) { return Units({kCodeStart, kCodeNameTag, n, 1, kSpanEnd, kEndNameTag, 0}); }
// The same four units open a heading's tag and a place of no length; Id just closes the tag at
// once, while a heading has its text in between.
std::u16string TagStart(char16_t n) { return Units({kCodeStart, kCodeNameTag, n, 1}); }
std::u16string TagEnd() { return Units({kSpanEnd, kEndNameTag, 0}); }
std::u16string Link(char16_t kind, char16_t n) { return Units({kCodeStart, kind, n, 0}); }
// The kind in the end code is 0 for both sorts of link, so one helper closes either.
std::u16string LinkEnd() { return Units({kSpanEnd, 0, 0}); }
std::u16string Picture(char16_t n) { return Units({kCodeStart, kCodePicture, n, 0}); }
std::u16string Rule() { return Units({kCodeStart, kCodeMark, kMarkRule, 0, 0}); }

// The title and the style rule are in every wrapped document, so each case also proves that
// neither leaks into the text.
std::string Xhtml(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>T</title>"
           "<style>p{color:red}</style></head><body>" +
           body + "</body></html>";
}

struct ContentCase {
    const char* name;
    std::string markup;  // a body's content, or a whole document when it starts with '<' '!'/'?'/"<html"
    std::u16string text;
};

ContentText Convert(const std::string& markup, bool readings = true) {
    Names names;
    const std::string document = markup.starts_with("<html") || markup.starts_with("<?") ||
                                         markup.starts_with("<!")
                                     ? markup
                                     : Xhtml(markup);
    return formats::ContentToText(document, names, formats::ContentOptions{readings, {}});
}

TEST(ContentToText, MarkupBecomesUnits) {
    // A block ends its line only if something stands on it: the two nested divs give one carriage
    // return, whereas two br elements give two. A heading's id shares the tag around its text, so
    // TagStart(0) appears once and no separate Id does. The inner of two nested links adds neither
    // a start nor an end, which keeps the outer one open until its own close.
    const ContentCase cases[] = {
        {"head, title and style are not text", "<p>Hello</p>", u"Hello\r"},
        {"white space collapses, none at a line start", "<p>  one \n\t two  </p><p>\nthree</p>",
         u"one two\rthree\r"},
        {"block elements end lines without empty ones",
         "<div><div>a</div></div><blockquote>b</blockquote><section>c</section><figure>d</figure>"
         "<dl><dt>e</dt><dd>f</dd></dl>",
         u"a\rb\rc\rd\re\rf\r"},
        {"br always breaks", "a<br/><br/>b", u"a\r\rb\r"},
        {"inline elements keep the words apart as written", "<p>a<b>b</b> <i>c</i>d</p>",
         u"ab cd\r"},
        {"pre keeps spaces, tabs and line ends", "<pre>a  b\n\tc</pre>d", u"a  b\r\tc\rd\r"},
        {"headings: a blank line around, a tag over the text",
         "<p>x</p><h2 id=\"h\">Part <i>one</i></h2><p>y</p>",
         u"x\r\r" + TagStart(0) + u"Part one" + TagEnd() + u"\r\ry\r"},
        {"a heading first: no blank line before it", "<h1>Title</h1>",
         TagStart(0) + u"Title" + TagEnd() + u"\r\r"},
        {"ids are tags of no length", "<p id=\"a\">x<span id=\"b\">y</span></p>",
         Id(0) + u"x" + Id(1) + u"y\r"},
        {"an anchor's name is its id", "<p><a name=\"n\"/>x<a name=\"m\" id=\"i\"/></p>",
         Id(0) + u"x" + Id(1) + u"\r"},
        {"links to a chapter and to a tag", "<p><a href=\"next.xhtml\">n</a> <a href=\"#z\">z</a></p>",
         Link(kCodeChapterLink, 2) + u"n" + LinkEnd() + u" " + Link(kCodeNameLink, 0) + u"z" +
             LinkEnd() + u"\r"},
        {"a link to nothing is its text", "<p><a href=\"gone.xhtml\">g</a><a>h</a></p>", u"gh\r"},
        {"a link inside a link is text", "<a href=\"next.xhtml\">a<a href=\"#q\">b</a></a>",
         Link(kCodeChapterLink, 2) + u"ab" + LinkEnd() + u"\r"},
        {"pictures, img and svg image", "<p><img src=\"a.png\" alt=\"A\"/></p>"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
         "<image xlink:href=\"b.png\"/></svg><img src=\"c.tiff\"/>",
         Picture(7) + u"\r" + Picture(7) + u"\r"},
        {"hr is a rule on its own line", "a<hr/>b", u"a\r" + Rule() + u"b\r"},
        {"bullets and numbers", "<ul><li>a</li><li>b</li></ul><ol start=\"3\"><li>c</li><li>d</li></ol>",
         u"\u2022 a\r\u2022 b\r3. c\r4. d\r"},
        {"a paragraph in an item goes on after its bullet",
         "<ul><li><p>a</p><p>b</p></li><li>\n <p>c</p></li></ul>", u"\u2022 a\rb\r\u2022 c\r"},
        {"nested lists number on their own", "<ol><li>a<ul><li>b</li></ul></li><li>c</li></ol>",
         u"1. a\r\u2022 b\r2. c\r"},
        {"table cells of a row apart, rows on lines",
         "<table><tr><th>a</th><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>",
         u"a\tb\rc\td\r"},
        {"ruby: the reading in full-width parentheses",
         "<p><ruby>\xE6\xBC\xA2<rp>(</rp><rt>\xE3\x81\x8B\xE3\x82\x93</rt><rp>)</rp></ruby></p>",
         u"\u6F22\uFF08\u304B\u3093\uFF09\r"},
        {"control units in the text never become codes", "<p>a&#x1;b\x01</p>", u"ab\r"},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Convert(c.markup).text, c.text);
    }
}

TEST(ContentToText, EveryReferenceIsDecoded) {
    const ContentCase cases[] = {
        {"the XML ones and numbers", "<p>&amp;&lt;&gt;&quot;&apos;&#20013;&#x1F600;</p>",
         u"&<>\"'\u4E2D\U0001F600\r"},
        {"HTML names in XHTML without its DTD",
         "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
         "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">"
         "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>a&nbsp;&copy;&hellip;&mdash;"
         "&Eacute;&eacute;&NotNestedGreaterGreater;&nosuch;b</p></body></html>",
         u"a\u00A0\u00A9\u2026\u2014\u00C9\u00E9\u2AA2\u0338&nosuch;b\r"},
        {"a document that is not well formed is read as HTML",
         "<html><body><p>one<br>two &copy; <P>three</body></html>", u"one\rtwo \u00A9\rthree\r"},
        {"a CDATA section of a document that is not well formed is its text",
         "<html><body><p>a<![CDATA[x < y & z]]>b<br>c<![CDATA[cut short</body></html>",
         u"ax < y & zb\rccut short\r"},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Convert(c.markup).text, c.text);
    }
}

TEST(ContentToText, RubyReadingsCanBeLeftOut) {
    // With readings off the rt text goes entirely, and no empty parentheses are left behind.
    EXPECT_EQ(Convert("<ruby>a<rt>b</rt></ruby>", false).text, u"a\r");
}

TEST(ContentToText, HeadingsAreListedWithTheirPlace) {
    // The paragraphs in between keep the headings from starting at offset 0, so the offsets really
    // have to be counted.
    const ContentText content = Convert("<p>x</p><h1>One</h1><p>y</p><h3>Two <b>b</b></h3>");
    ASSERT_EQ(content.headings.size(), 2u);
    EXPECT_EQ(content.headings[0].level, 1u);
    EXPECT_EQ(content.headings[0].title, u"One");
    // The offset is that of the heading's tag code, not of its first letter.
    EXPECT_EQ(content.text.substr(content.headings[0].offset, 2), Units({kCodeStart, kCodeNameTag}));
    EXPECT_EQ(content.headings[1].level, 3u);
    // The title is plain text: the b element's content stays and its markup does not.
    EXPECT_EQ(content.headings[1].title, u"Two b");
}

TEST(ContentToText, VerticalWritingOfTheRootOrBody) {
    // Only the root and the body speak for the whole document, so a paragraph's own style leaves
    // the flag off. The property counts with the -epub- prefix as well, and the value in any case
    // of letters.
    const struct {
        const char* name;
        std::string document;
        bool vertical;
    } cases[] = {
        {"body style", "<html><body style=\"writing-mode: vertical-rl\">a</body></html>", true},
        {"prefixed, on the root",
         "<html style=\"-epub-writing-mode:Vertical-RL;\"><body>a</body></html>", true},
        {"horizontal", "<html><body style=\"writing-mode: horizontal-tb\">a</body></html>", false},
        {"on a paragraph only", "<html><body><p style=\"writing-mode:vertical-rl\">a</p></body></html>",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Convert(c.document).vertical, c.vertical);
    }
}

TEST(ContentToText, BadInputGivesTextOrNothing) {
    // The first input begins with a zero byte, so its length of 11 is given; without it the string
    // would be empty. The nested entities would expand to 10, 100 and then 800 letters, and the
    // expected text is empty, without even the x. With the external entity only the reference is
    // lost and the y remains.
    const ContentCase cases[] = {
        {"not markup at all", std::string("\x00\xFF\xFE garbage", 11), u""},
        {"an entity bomb is skipped, not expanded",
         "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY a \"aaaaaaaaaa\">"
         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
         "<html><body><p>&c;x</p></body></html>",
         u""},
        {"an external entity is not fetched",
         "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
         "<html><body><p>&e;y</p></body></html>",
         u"y\r"},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Convert(c.markup).text, c.text);
    }
    // Thousands of open elements test the depth a parser or a recursive walk can take. Whether the
    // innermost z survives is left open; the call must return, with no more than one unit for each
    // div.
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<div>";
    deep += "z";
    EXPECT_LE(Convert("<html><body>" + deep + "</body></html>").text.size(), 5000u);
}

// A sloppy chapter whose elements are never closed nests deeper than the walk goes: the
// text past that depth is still read, its line breaks too, its scripts not; past libxml2's
// usual 256 as well.
TEST(ContentToText, TextPastTheDeepestElementIsKept) {
    for (const bool wellFormed : {false, true}) {
        SCOPED_TRACE(wellFormed ? "XHTML" : "HTML");
        std::string lines, closing;
        std::u16string expected;
        for (int i = 0; i < 400; ++i) {
            lines += "<font>line" + std::to_string(i) + (i == 300 ? "<script>no</script>" : "") + "<br/>";
            closing += "</font>";
            const std::string line = "line" + std::to_string(i) + "\r";
            expected.append(line.begin(), line.end());
        }
        const std::string body = lines + (wellFormed ? closing : "");
        EXPECT_EQ(Convert(wellFormed ? body : "<html><body>" + body + "</body></html>").text, expected);
    }
}

}  // namespace
