#include <gtest/gtest.h>

#include <string>

#include "book/BookFixture.h"
#include "codec/Decoders.h"
#include "formats/ChapterBook.h"
#include "layout/InlineCodes.h"
#include "support/EpubWriter.h"

namespace {

using book_test::Utf16Le;

struct HtmlCase {
    const char* name;
    std::string bytes;
    std::u16string text;
    std::uint32_t encodeBefore = codec::kGb;
    std::uint32_t encodeAfter = codec::kGb;
};

class HtmlBook : public book_test::BookFixture {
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

// The file is decoded in the Encode the reader settles on before the markup is read, so a
// character the encoding splits around a tag still comes whole, and the document's own
// charset is not heeded.
TEST_F(HtmlBook, TheFileIsDecodedBeforeItIsRead) {
    const HtmlCase cases[] = {
        {"Big5 text", "<body>\xA4\x40<b>\xA4\x41</b>", u"\u4E00\u4E59\r", codec::kBig5,
         codec::kBig5},
        {"a charset the reader overrides",
         "<html><head><meta charset=\"iso-8859-1\"></head><body>\xE4\xB8\xAD</body></html>",
         u"\u4E2D\r", codec::kGb, codec::kUtf8},
        {"UTF-16", Utf16Le(u"<body>\u4E2D<br>a&amp;b\n c&#x1F600;"), u"\u4E2D\ra&b c\U0001F600\r",
         codec::kGb, codec::kUtf16},
        {"UTF-8 mark", "\xEF\xBB\xBF<body>a", u"a\r", codec::kShiftJis, codec::kUtf8},
        {"a NUL byte shows as U+FFFD", std::string("<body>ab\0cd", 11), u"ab\uFFFDcd\r"},
        {"an Encode no decoder has", "<body>text", u"", 6, 6},
    };
    for (const HtmlCase& c : cases) Check(c);
}

// The converter of EPUB chapters sets the page: structure kept, head and scripts dropped.
TEST_F(HtmlBook, MarkupIsReadAsAChapterIsRead) {
    const HtmlCase cases[] = {
        {"head and scripts dropped", "<html><head><title>T</title></head><body>a<script>x=1;</script>b",
         u"ab\r"},
        {"blocks end lines without empty ones", "<body><div><div>a</div></div><p>b</p>c", u"a\rb\rc\r"},
        {"white space collapsed, pre kept", "<body><p>a \r\n  b</p><pre>c  d\ne</pre>",
         u"a b\rc  d\re\r"},
        {"list items with their markers", "<body><ul><li>a<li>b</ul><ol start=3><li>c</ol>",
         u"\u2022 a\r\u2022 b\r3. c\r"},
        {"table cells a tab apart", "<body><table><tr><td>a<td>b</table>", u"a\tb\r"},
        {"unknown entities and upper-case tags", "<BODY>x&nbsp;y<BR>z", u"x\u00A0y\rz\r"},
        {"a title before the body", "<title>t</title><body>x", u"x\r"},
        // They would read as the layout's own codes.
        {"control characters by reference are left out, as in a chapter", "<body>a&#1;&#6;b&#9;c",
         u"ab c\r"},
        {"an unknown name stays as written", "<body>a&nosuch;b", u"a&nosuch;b\r"},
    };
    for (const HtmlCase& c : cases) Check(c);
}

TEST_F(HtmlBook, HeadingsAreTheContentsAndLinksReachIds) {
    ASSERT_TRUE(Load("<body><p><a href=\"#n\">go</a></p><h2>Part</h2><p id=\"n\">x</p>",
                     codec::kUtf8, "book.html"));
    ASSERT_EQ(doc.textContents.size(), 1u);
    EXPECT_EQ(doc.textContents[0].title, u"Part");
    EXPECT_EQ(doc.textContents[0].level, 2u);
    const std::u16string text = Text();
    EXPECT_EQ(text.substr(doc.textContents[0].offset, 2), u"\x01\x03");
    const std::size_t link = text.find(u"\x01\x01");
    ASSERT_NE(link, std::u16string::npos);
    const char16_t tag = text[link + 2];
    EXPECT_NE(text.find(std::u16string{u'\x01', u'\x03', tag}), std::u16string::npos);
}

TEST_F(HtmlBook, TheTitleElementNamesTheBook) {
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

// One page of markup gives one text, opened as an HTML file or as an EPUB's chapter.
TEST_F(HtmlBook, AnHtmlFileReadsAsTheSameEpubChapter) {
    const std::string body =
        "<h1>Title</h1><p>First <em>para</em>graph, <a href=\"#end\">a link</a>.</p>"
        "<blockquote><p>Quoted</p></blockquote><ul><li>one</li><li>two</li></ul>"
        "<pre>a  b\nc</pre><table><tr><td>x</td><td>y</td></tr></table><p id=\"end\">End</p>";
    const std::string document = epub_testing::XhtmlDocument(body);
    doc.styleCodes = true;
    ASSERT_TRUE(Load(document, codec::kUtf8, "book.html"));
    const std::u16string html = Text();

    epub_testing::EpubFixture epub;
    epub.chapters = {{"ch1.xhtml", document, ""}};
    const std::string path = dir.File("book.epub");
    ASSERT_TRUE(epub_testing::WriteEpub(path, epub));
    ASSERT_TRUE(LoadPath(path));
    std::u16string chapter;
    doc.chapterBook->ChapterText(0, chapter);
    EXPECT_EQ(html, chapter);
    EXPECT_NE(html.find(std::u16string{layout::kCodeStart, layout::kCodeRunStyle}), std::u16string::npos);
}

}  // namespace
