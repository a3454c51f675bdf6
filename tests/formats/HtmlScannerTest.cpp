#include <gtest/gtest.h>

#include <string>

#include "book/BookFixture.h"
#include "codec/Decoders.h"

namespace {

using book_test::Utf16Le;

// The encoding before is the one passed to the load, the one after is what the document must
// report. They differ where the scanner recognises another encoding from the bytes.
struct HtmlCase {
    const char* name;
    std::string bytes;
    std::u16string text;
    std::uint32_t encodeBefore = codec::kGb;
    std::uint32_t encodeAfter = codec::kGb;
};

class HtmlScanner : public book_test::BookFixture {
protected:
    void Check(const HtmlCase& c) {
        SCOPED_TRACE(c.name);
        // A failed assertion here leaves Check alone, so the calling loop still runs the remaining
        // cases.
        ASSERT_TRUE(Load(c.bytes, c.encodeBefore, "book.html"));
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Encode(), c.encodeAfter);
        // The text must be followed by a zero unit that its length does not count.
        EXPECT_EQ(doc.BookText[doc.textLength], 0);
        EXPECT_TRUE(messages.texts.empty());
    }
};

TEST_F(HtmlScanner, MarkupReducesToText) {
    // Of the 600 letters in the overlong tag, 499 vanish and the last 101 come out as text with
    // the '>'. The NUL case passes its length of 11, since a plain literal would end at the NUL.
    // In the boundary case 6 + 11992 = 11998 bytes precede the br, so byte 12000 falls inside it.
    // In the split Big5 pair the lead byte has to be kept while the closing tag is skipped.
    const HtmlCase cases[] = {
        {"head and title dropped",
         "<html><head><title>Title</title></head><body>Hello</body></html>", u"Hello"},
        {"no body tag: only white space and breaks", "<p>Hello world</p>", u"\r "},
        {"br and p in either case", "<BODY>A<br>B<BR/>C<P>D<p class=x>E", u"A\rB\rC\rD\rE"},
        {"two non-breaking spaces", "<body>a&nbsp;&NBSP;b", u"a  b"},
        {"pre keeps spaces and line ends", "<body><pre>a  b\r\nc</pre>d  e", u"a  b\rcd e"},
        {"scripts are not text", "<body>a<script>x=1;</script>b", u"ab"},
        {"a tag past the name limit", "<body><" + std::string(600, 'x') + ">y",
         std::u16string(101, u'x') + u">y"},
        {"a NUL byte ends the text", std::string("<body>ab\0cd", 11), u"ab"},
        {"CR LF lines: a space, a blank line a CR", "<body>one\r\ntwo\r\n\r\nthree",
         u"one two \rthree"},
        {"LF lines as CR LF lines", "<body>one\ntwo\n\nthree", u"one two \rthree"},
        {"a tab between words", "<body>a\tb\t\tc", u"a b c"},
        {"a tab in pre", "<body><pre>a\tb", u"a b"},
        {"a tag across the block boundary", "<body>" + std::string(11992, 'a') + "<br>b",
         std::u16string(11992, u'a') + u"\rb"},
        {"Big5 text, a pair split by a tag", "<body>\xA4\x40<b>\xA4</b>\x41", u"\u4E00\u4E59",
         codec::kBig5, codec::kBig5},
        {"an Encode no decoder has", "<body>text", u"", 6, 6},
    };
    for (const HtmlCase& c : cases) Check(c);
}

TEST_F(HtmlScanner, CharacterReferencesAreText) {
    const HtmlCase cases[] = {
        {"the five named ones", "<body>Tom &amp; Jerry &lt;&gt;&quot;&apos;", u"Tom & Jerry <>\"'"},
        {"numeric ones", "<body>&#20013;&#x4E2D;&#X4e2d;&#0020013;&#128512;",
         u"\u4E2D\u4E2D\u4E2D\u4E2D\U0001F600"},
        {"references to nothing",
         "<body>a&#0;&#xD800;&#xDFFF;&#x110000;&#99999999999;&#;&#x;&#12a;b", u"ab"},
        {"every HTML name, with its case",
         "<body>&copy;&hellip;&mdash;&eacute;&Eacute;&NotNestedGreaterGreater;",
         u"\u00A9\u2026\u2014\u00E9\u00C9\u2AA2\u0338"},
        {"an unknown name stays as written", "<body>a&nosuch;b", u"a&nosuch;b"},
        // They would read as the layout's own codes.
        {"control characters show as U+FFFD, or not at all", "<body>a&#1;&#6;b\x01" "c&#9;d", u"a\uFFFD\uFFFDbc\td"},
        {"a name in capitals the list lacks, as it was matched before", "<body>&APOS;&Copy;",
         u"'\u00A9"},
        {"not decoded before the body, but they end a word", "&amp; <body>x", u" x"},
        {"an entity without its ';'", "<body>a&amp b", u"a"},
    };
    for (const HtmlCase& c : cases) Check(c);
}

TEST_F(HtmlScanner, BlockElementsEndLines) {
    // A block element breaks a line only if one is open, so a closing div and the blockquote after
    // it give one CR, and a div at the very start gives none. In the last case the div's end, the
    // p and the br add one CR each, three in all. Table cells do not separate their text.
    const HtmlCase cases[] = {
        {"each block element, opening and closing",
         "<body><div>a</div><blockquote>b</blockquote><section>c</section><h1>d</h1><h6>e</h6>x",
         u"a\rb\rc\rd\re\rx"},
        {"lists and definition lists", "<body>t<ul><li>a</li><li>b</li></ul><dl><dt>c<dd>d</dd></dl>u",
         u"t\ra\rb\rc\rd\ru"},
        {"table rows", "<body><table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>d",
         u"ab\rc\rd"},
        {"nested blocks leave no empty line", "<body><div><div><div>a</div></div></div>b",
         u"a\rb"},
        {"names that only begin like a block element", "<body>a<link rel=x>b<trail>c<ulx>d",
         u"abcd"},
        {"p and br still break every time", "<body><div>a</div><p><br>b", u"a\r\r\rb"},
    };
    for (const HtmlCase& c : cases) Check(c);
}

TEST_F(HtmlScanner, TheTitleElementNamesTheBook) {
    // Titles are expected in UTF-8 whatever the book's encoding: the Big5 pair A4 40 becomes E4 B8
    // 80. Runs of white space shrink to one space and the ends are trimmed, so a blank title falls
    // back to the file's name without its extension.
    const struct {
        const char* name;
        std::string bytes;
        std::uint32_t encode;
        std::string title;
    } cases[] = {
        {"plain", "<html><head><title> The  Book\r\n of Days </title></head><body>x", codec::kGb,
         "The Book of Days"},
        {"references and a Big5 name", "<title>\xA4\x40 &amp; &eacute;</title><body>x", codec::kBig5,
         "\xE4\xB8\x80 & \xC3\xA9"},
        {"an empty title keeps the file's name", "<title> </title><body>x", codec::kGb, "book"},
        {"no title", "<body>x", codec::kGb, "book"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(c.bytes, c.encode, "book.html"));
        EXPECT_EQ(doc.title, c.title);
    }
}

TEST_F(HtmlScanner, UnicodeBooksAreScannedOverTheirUnits) {
    // The bytes outrank the encoding passed in: a UTF-8 mark overrides Shift-JIS, and UTF-8 text
    // without a mark is recognised under GB. The U+FEFF inside the UTF-16 text is dropped, and the
    // reference after it becomes a surrogate pair.
    const HtmlCase cases[] = {
        {"UTF-16", Utf16Le(u"<body>\u4E2D<br>a&amp;b\n c\uFEFF&#x1F600;"),
         u"\u4E2D\ra&b c\U0001F600", codec::kGb, codec::kUtf16},
        {"UTF-16 head dropped", Utf16Le(u"<head>\u4E2D</head><body>x"), u"x", codec::kGb,
         codec::kUtf16},
        {"UTF-8", "<body>\xE4\xB8\xAD<i>\xE6\x96\x87</i>&#x6587;", u"\u4E2D\u6587\u6587",
         codec::kGb, codec::kUtf8},
        {"UTF-8 mark", "\xEF\xBB\xBF<body>a", u"a", codec::kShiftJis, codec::kUtf8},
        {"ASCII turns Unicode into Big5", "<body>a", u"a", codec::kUtf16, codec::kBig5},
    };
    for (const HtmlCase& c : cases) Check(c);
}

}  // namespace
