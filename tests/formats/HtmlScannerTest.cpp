#include <gtest/gtest.h>

#include <string>

#include "book/BookFixture.h"
#include "codec/Decoders.h"

namespace {

using book_test::Utf16Le;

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
        ASSERT_TRUE(Load(c.bytes, c.encodeBefore, "book.html"));
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Encode(), c.encodeAfter);
        EXPECT_EQ(doc.BookText[doc.textLength], 0);
        EXPECT_TRUE(messages.texts.empty());
    }
};

TEST_F(HtmlScanner, MarkupReducesToText) {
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
        {"other named entities", "<body>a&copy;&eacute;b", u"ab"},
        {"not decoded before the body, but they end a word", "&amp; <body>x", u" x"},
        {"an entity without its ';'", "<body>a&amp b", u"a"},
    };
    for (const HtmlCase& c : cases) Check(c);
}

TEST_F(HtmlScanner, UnicodeBooksAreScannedOverTheirUnits) {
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
