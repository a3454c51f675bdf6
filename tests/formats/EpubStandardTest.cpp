// What the EPUB standard asks of a reading system that reflows, each from a small book
// made here: pages in the spine that are not XHTML, fallback chains, an item listed twice,
// links that climb past the container's root or write mail, quotations, formulas, and the
// metadata's direction and encoding.

#include <gtest/gtest.h>

#include <string>

#include "formats/LinkCodes.h"
#include "layout/InlineCodes.h"
#include "layout/StyleCodes.h"
#include "navigation/FindNameTag.h"
#include "support/EpubBookFixture.h"

namespace {

using epub_testing::EpubFixture;
using epub_testing::PngHead;
using formats_testing::LinksOf;

const std::string kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\"><rect width=\"300\" "
    "height=\"200\"/></svg>";

bool HasPicture(const std::u16string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == layout::kCodeStart && text[i + 1] == layout::kCodePicture) return true;
    return false;
}

class EpubStandard : public epub_testing::EpubBookFixture {
protected:
    // A book of one chapter of `body`, in `language`.
    std::u16string Converted(const std::string& body, const std::string& language = "en") {
        EpubFixture fixture;
        fixture.language = language;
        fixture.chapters = {{"ch1.xhtml", body, ""}};
        EXPECT_TRUE(Open(fixture));
        return doc.chapterBook ? ChapterText(0) : std::u16string();
    }
};

// Reading systems read the spine's items in order; an item they cannot render is replaced
// by the first of its manifest fallbacks they can, and a picture is a page of its own.
TEST_F(EpubStandard, SpineItemsThatAreNotXhtmlAreReadThroughTheirFallbacksOrAsPictures) {
    EpubFixture fixture;
    fixture.chapters = {{"first.xhtml", "<p>First</p>", "First"}};
    fixture.manifestItems =
        "<item id=\"svg\" href=\"page.svg\" media-type=\"image/svg+xml\"/>"
        "<item id=\"json\" href=\"data.json\" media-type=\"application/json\" fallback=\"alt\"/>"
        "<item id=\"alt\" href=\"alt.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"psd\" href=\"art.psd\" media-type=\"image/vnd.adobe.photoshop\" fallback=\"png\"/>"
        "<item id=\"png\" href=\"art.png\" media-type=\"image/png\"/>"
        "<item id=\"loop1\" href=\"a.bin\" media-type=\"application/x-a\" fallback=\"loop2\"/>"
        "<item id=\"loop2\" href=\"b.bin\" media-type=\"application/x-b\" fallback=\"loop1\"/>";
    fixture.spineItems = "<itemref idref=\"svg\"/><itemref idref=\"json\"/><itemref idref=\"psd\"/>"
                         "<itemref idref=\"loop1\"/>";
    fixture.members = {{"OEBPS/page.svg", kSvg},
                       {"OEBPS/data.json", "{}"},
                       {"OEBPS/alt.xhtml", epub_testing::XhtmlDocument("<p>Instead of the data</p>")},
                       {"OEBPS/art.psd", "8BPS"},
                       {"OEBPS/art.png", PngHead(40, 30)},
                       {"OEBPS/a.bin", "a"},
                       {"OEBPS/b.bin", "b"}};
    ASSERT_TRUE(Open(fixture));
    ASSERT_EQ(Book().ChapterCount(), 4u) << "the looping chain has nothing to read";
    EXPECT_TRUE(HasPicture(ChapterText(1))) << "the SVG page shows its picture";
    EXPECT_NE(ChapterText(2).find(u"Instead of the data"), std::u16string::npos);
    EXPECT_TRUE(HasPicture(ChapterText(3))) << "the PSD's PNG fallback is a page";
}

TEST_F(EpubStandard, ABookOfPicturesAloneOpens) {
    EpubFixture fixture;
    fixture.navigation = fixture.ncx = false;
    fixture.manifestItems = "<item id=\"p1\" href=\"p1.svg\" media-type=\"image/svg+xml\"/>"
                            "<item id=\"p2\" href=\"p2.png\" media-type=\"image/png\"/>";
    fixture.spineItems = "<itemref idref=\"p1\"/><itemref idref=\"p2\"/>";
    fixture.members = {{"OEBPS/p1.svg", kSvg}, {"OEBPS/p2.png", PngHead(10, 10)}};
    ASSERT_TRUE(Open(fixture));
    ASSERT_EQ(Book().ChapterCount(), 2u);
    EXPECT_TRUE(HasPicture(ChapterText(0)));
    EXPECT_TRUE(HasPicture(ChapterText(1)));
}

TEST_F(EpubStandard, AnItemListedTwiceIsReadTwiceAndLinksLeadToItsFirstPlace) {
    EpubFixture fixture;
    fixture.chapters = {{"a.xhtml", "<p>A <a href=\"b.xhtml\">to b</a></p>", ""},
                        {"b.xhtml", "<p>B</p>", ""}};
    fixture.spineItems = "<itemref idref=\"c0\"/>";
    ASSERT_TRUE(Open(fixture));
    ASSERT_EQ(Book().ChapterCount(), 3u);
    EXPECT_EQ(ChapterText(2), ChapterText(0));
    const auto links = LinksOf(ChapterText(2));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], std::make_pair(layout::kCodeChapterLink, char16_t{1}));
}

// A link to a picture's id, on a later page of its chapter, is a link to its place.
TEST_F(EpubStandard, ALinkToAFigureLeadsToIt) {
    std::string paragraphs;
    for (int i = 0; i < 60; ++i) paragraphs += "<p>A paragraph of text before the figure.</p>";
    EpubFixture fixture;
    fixture.chapters = {{"a.xhtml",
                         "<p><a href=\"#fig1\">the figure</a>, <a href=\"a.xhtml#fig2\">the other</a></p>" +
                             paragraphs + "<figure id=\"fig1\"><img src=\"p.png\" alt=\"one\"/></figure>"
                             "<p><img id=\"fig2\" src=\"p.png\" alt=\"two\"/></p>",
                         ""}};
    fixture.manifestItems = "<item id=\"p\" href=\"p.png\" media-type=\"image/png\"/>";
    fixture.members = {{"OEBPS/p.png", PngHead(40, 30)}};
    ASSERT_TRUE(Open(fixture));
    const std::u16string text = ChapterText(0);
    const auto links = LinksOf(text);
    ASSERT_EQ(links.size(), 2u);
    for (const auto& [kind, tag] : links) {
        EXPECT_EQ(kind, layout::kCodeNameLink);
        const auto at = navigation::FindNameTag({text.data(), text.size()}, tag);
        ASSERT_TRUE(at);
        EXPECT_GT(*at, text.size() / 2) << "the tag stands at the figure, after the paragraphs";
    }
}

// URLs resolve against the container's root: ".." at the top stays there.
TEST_F(EpubStandard, ALinkThatClimbsPastTheRootIsClampedToIt) {
    EpubFixture fixture;
    fixture.chapters = {{"a.xhtml", "<p><a href=\"../../../../OEBPS/b.xhtml\">b</a></p>", ""},
                        {"b.xhtml", "<p>B</p>", ""}};
    ASSERT_TRUE(Open(fixture));
    const auto links = LinksOf(ChapterText(0));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], std::make_pair(layout::kCodeChapterLink, char16_t{1}));
}

TEST_F(EpubStandard, QuotationsTakeTheMarksOfTheirLanguage) {
    const struct {
        const char* language;
        std::string body;
        std::u16string text;
    } cases[] = {
        {"en", "<p><q>Say <q>no</q></q></p>", u"“Say ‘no’”"},
        {"fr", "<p><q>Oui</q></p>", u"«\u00A0Oui\u00A0»"},
        {"de", "<p><q>Ja</q></p>", u"„Ja“"},
        {"ja", "<p><q>はい</q></p>", u"「はい」"},
        {"zh-TW", "<p><q>好</q></p>", u"「好」"},
        {"zh-CN", "<p><q>好</q></p>", u"“好”"},
        {"en", "<p lang=\"fr\"><q>Non</q></p>", u"«\u00A0Non\u00A0»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language + std::string(" ") + c.body);
        EXPECT_NE(Converted(c.body, c.language).find(c.text), std::u16string::npos);
    }
}

TEST_F(EpubStandard, AFormulaReadsAsTheTextTheBookGivesForIt) {
    const std::string ml = "xmlns=\"http://www.w3.org/1998/Math/MathML\"";
    const struct {
        const char* name;
        std::string body;
        std::u16string text;
    } cases[] = {
        {"alttext", "<p><math " + ml + " alttext=\"x squared\"><msup><mi>x</mi><mn>2</mn></msup></math></p>",
         u"x squared"},
        {"a TeX annotation", "<p><math " + ml + "><semantics><msup><mi>x</mi><mn>2</mn></msup>"
         "<annotation encoding=\"application/x-tex\">x^2</annotation></semantics></math></p>", u"x^2"},
        {"its letters when it gives none", "<p><math " + ml + "><mi>y</mi><mo>=</mo><mn>1</mn></math></p>",
         u"y=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string text = Converted(c.body);
        EXPECT_NE(text.find(c.text), std::u16string::npos);
        if (c.text != u"x^2") {
            EXPECT_EQ(text.find(u"x^2"), std::u16string::npos);
        }
    }
}

// A navigation document of the book's own, with the chapters a.xhtml to c.xhtml in text/.
EpubFixture WithNavigation(const std::string& list) {
    EpubFixture fixture;
    fixture.navigation = fixture.ncx = false;
    fixture.chapters = {{"text/a.xhtml", "<h1 id=\"a1\">A</h1><p>a</p>", ""},
                        {"text/b.xhtml", "<p>b</p><h2 id=\"b1\">B one</h2><p>more</p>", ""},
                        {"text/c.xhtml", "<p>c</p>", ""}};
    fixture.manifestItems =
        "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>";
    fixture.spineItems = "<itemref idref=\"nav\"/>";
    fixture.members = {{"OEBPS/nav.xhtml",
                        "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">"
                        "<body><nav epub:type=\"toc\"><ol>" + list + "</ol></nav></body></html>"}};
    return fixture;
}

TEST_F(EpubStandard, TheNavigationDocumentsEntriesLeadWhereTheirLabelsSay) {
    ASSERT_TRUE(Open(WithNavigation(
        "<li><a href=\"text/a.xhtml\"><img src=\"x.png\" alt=\"Chapter A\"/></a></li>"
        "<li><span>Part Two</span><ol><li><a href=\"text/b.xhtml#b1\">B one</a></li></ol></li>"
        "<li><span>Nothing under it</span></li>"
        // Written against the wrong folder: the book has no OEBPS/c.xhtml.
        "<li><a href=\"c.xhtml\">C</a></li>"
        "<li hidden=\"\"><a href=\"text/c.xhtml\">Hidden C</a></li>")));
    const std::vector<formats::ContentsEntry>& entries = Book().Contents();
    ASSERT_EQ(entries.size(), 5u);
    const std::u16string b = ChapterText(1);
    const struct {
        std::u16string title;
        std::uint32_t level, chapter;
        bool atHeading;
    } expected[] = {{u"Chapter A", 1, 0, false}, {u"Part Two", 1, 1, true}, {u"B one", 2, 1, true},
                    {u"C", 1, 2, false}, {u"Hidden C", 1, 2, false}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].title, expected[i].title);
        EXPECT_EQ(entries[i].level, expected[i].level);
        EXPECT_EQ(entries[i].chapter, expected[i].chapter);
        // The place is the heading's name tag, whose codes stand before its text.
        if (expected[i].atHeading) {
            EXPECT_LT(b.substr(entries[i].offset).find(u"B one"), 8u);
        }
    }
    // The hidden entry is in the contents, not on the navigation document's page.
    const std::u16string page = ChapterText(3);
    EXPECT_NE(page.find(u"Part Two"), std::u16string::npos);
    EXPECT_EQ(page.find(u"Hidden C"), std::u16string::npos);
}

// The standard refuses a content document that is not well formed; the reader reads it as
// a browser would, and Book Information names it.
TEST_F(EpubStandard, AMalformedChapterIsReadWithRepairsAndNamedSo) {
    EpubFixture fixture;
    fixture.chapters = {{"a.xhtml", "<p>Well formed</p>", ""},
                        {"b.xhtml", "<!DOCTYPE html><html><body><p>Broken <b>bold</p><p>on</body></html>", ""}};
    ASSERT_TRUE(Open(fixture));
    EXPECT_TRUE(Book().RepairedChapters().empty());
    EXPECT_NE(ChapterText(1).find(u"Broken bold"), std::u16string::npos);
    EXPECT_EQ(Book().RepairedChapters(), std::vector<std::uint32_t>{1});
}

// Without a text of its own, a formula's layout is read as a line: scripts raised and
// lowered as sup and sub are, a fraction with its slash, a root with its sign.
TEST_F(EpubStandard, AFormulaWithoutATextIsSetAsALine) {
    doc.styleCodes = true;  // as a book without an older side file is read
    const std::u16string text = Converted(
        "<p><math xmlns=\"http://www.w3.org/1998/Math/MathML\"><msup><mi>x</mi><mn>2</mn></msup><mo>+</mo>"
        "<mfrac><mn>1</mn><mrow><mi>y</mi><mo>+</mo><mn>1</mn></mrow></mfrac><msqrt><mi>z</mi></msqrt>"
        "<semantics><mi>w</mi><annotation-xml encoding=\"MathML-Content\"><ci>q</ci></annotation-xml>"
        "</semantics></math></p>");
    std::u16string plain;
    layout::RunShift shift = layout::RunShift::Baseline;
    layout::RunShift shiftOfTwo = layout::RunShift::Baseline;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == layout::kCodeStart && i + 3 < text.size()) {
            if (text[i + 1] == layout::kCodeRunStyle) shift = layout::ReadRunStyle(text[i + 2], text[i + 3]).shift;
            i += layout::CodeLength(text[i + 1], text[i + 2]) - 1;
        } else if (text[i] == layout::kSpanEnd) {
            i += layout::kSpanEndLength - 1;
        } else if (text[i] != u'\r') {
            if (text[i] == u'2') shiftOfTwo = shift;
            plain += text[i];
        }
    }
    EXPECT_EQ(plain, u"x2+1/(y+1)\u221A(z)w");
    EXPECT_EQ(shiftOfTwo, layout::RunShift::Super);
}

TEST_F(EpubStandard, MetadataKeepsItsDirectionAndTheBookItsEncoding) {
    EpubFixture fixture;
    // The fixture's own title and creator are empty, so the first that say something are
    // these.
    fixture.title = fixture.creator = "";
    fixture.metadata = "<dc:title dir=\"rtl\">كتاب HTML</dc:title>"
                       "<dc:creator dir=\"ltr\">Ann Lee</dc:creator>";
    fixture.chapters = {{"a.xhtml", "<p>A</p>", ""}};
    ASSERT_TRUE(Open(fixture));
    EXPECT_EQ(Book().Info()[0], u"\u2067كتاب HTML\u2069");
    EXPECT_EQ(Book().Info()[1], u"\u2066Ann Lee\u2069");
    EXPECT_EQ(Book().TextEncoding(), "UTF-8");
}

}  // namespace
