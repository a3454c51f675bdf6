#include <gtest/gtest.h>

#include <string>

#include "book/BookFixture.h"
#include "formats/ChapterBook.h"
#include "formats/EpubBook.h"
#include "formats/PackagePictures.h"
#include "formats/PlaceTitle.h"
#include "layout/InlineCodes.h"
#include "navigation/FindNameTag.h"
#include "platform/Utf.h"
#include "resources/StringTable.h"
#include "formats/LinkCodes.h"
#include "support/EpubBookFixture.h"

namespace {

using archive_testing::ZipMemberSpec;
using epub_testing::EpubChapter;
using epub_testing::EpubFixture;
using epub_testing::PngHead;
using formats_testing::LinksOf;
using namespace layout;

// Chapter one holds one link of each sort: to an anchor in another chapter, to a chapter, to an
// anchor of its own, to the web and to a mail address. Chapter two has its heading after a
// paragraph, so that its place is not 0, and chapter three is a picture alone.
EpubFixture ThreeChapters() {
    EpubFixture fixture;
    // Goes into the XML as written, so the title must come out with a plain ampersand.
    fixture.title = "The &amp; Book";
    fixture.metadata = "<dc:publisher>P</dc:publisher><dc:date>2020-01-02</dc:date>"
                    "<dc:description>About it</dc:description>";
    fixture.chapters = {
        {"text/ch1.xhtml",
         "<h1>One</h1><p>See <a href=\"ch2.xhtml#sec\">there</a>, <a href=\"ch2.xhtml\">two</a>, "
         "<a href=\"#here\">here</a>, <a href=\"http://example.com/x\">web</a> and "
         "<a href=\"mailto:a@b\">mail</a>.</p><p id=\"here\">Here.</p>",
         "One"},
        {"text/ch2.xhtml", "<p>Two</p><h2 id=\"sec\">Section</h2><p>More</p>", "Two"},
        {"text/ch3.xhtml", "<p><img src=\"../img/pic.png\"/></p>", "Three"},
    };
    // The address is relative to the package document in OEBPS, while the member below needs its
    // full path in the archive. "../img/pic.png" in a chapter under text leads to the same file.
    fixture.manifestItems = "<item id=\"pic\" href=\"img/pic.png\" media-type=\"image/png\"/>";
    fixture.members = {{"OEBPS/img/pic.png", PngHead(800, 400)}};
    return fixture;
}

class EpubBook : public epub_testing::EpubBookFixture {
protected:
    bool OpenMembers(const std::vector<ZipMemberSpec>& members) {
        const std::string path = dir.File("book.epub");
        EXPECT_TRUE(archive_testing::WriteZip(path, members));
        return doc.LoadDocument(path, 1).has_value();
    }
};

TEST_F(EpubBook, EachSpineItemIsAChapterOfTheBook) {
    ASSERT_TRUE(Open(ThreeChapters()));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(doc.isPackaged, 1);
    EXPECT_EQ(Book().ChapterCount(), 3u);
    EXPECT_EQ(doc.title, "The & Book");
    // Chapter one begins with its heading, so its first units open a name tag instead of being
    // letters.
    EXPECT_TRUE(Text().starts_with(u"\x01\x03"));
    EXPECT_NE(Text().find(u"One"), std::u16string::npos);
    ASSERT_TRUE(doc.LoadChapter(1, 1).has_value());
    EXPECT_EQ(doc.currentChapter, 1u);
    EXPECT_TRUE(Text().starts_with(u"Two\r"));
    // A chapter past the last is no failure: loading succeeds and leads to chapter 0.
    ASSERT_TRUE(doc.LoadChapter(7, 1).has_value());
    EXPECT_EQ(doc.currentChapter, 0u);

    // The field numbers are those of the packaged book's information block. The author and the
    // identifier are the fixture's own defaults, since ThreeChapters sets neither.
    const formats::BookInfoValues info = Book().Info();
    EXPECT_EQ(info[0], u"The & Book");
    EXPECT_EQ(info[1], u"An Author");
    EXPECT_EQ(info[2], u"P");
    EXPECT_EQ(info[3], u"2020-01-02");
    EXPECT_EQ(info[4], u"urn:test:1");
    EXPECT_EQ(info[7], u"About it");
}

TEST_F(EpubBook, TheSavedChapterIsTheOneLoaded) {
    ASSERT_TRUE(Open(ThreeChapters(), 2));
    EXPECT_EQ(doc.currentChapter, 2u);
    // The number 9 could come from a longer book saved under the same name, and opening falls back
    // to the first chapter.
    ASSERT_TRUE(Open(ThreeChapters(), 9));
    EXPECT_EQ(doc.currentChapter, 0u);
}

TEST_F(EpubBook, LinksLeadToChaptersAnchorsAndTheWeb) {
    ASSERT_TRUE(Open(ThreeChapters()));
    const auto links = LinksOf(Text());
    ASSERT_EQ(links.size(), 5u);

    const auto [toAnchorKind, anchorTag] = links[0];
    EXPECT_EQ(toAnchorKind, kCodeNameLink);
    EXPECT_EQ(Book().ChapterOfTag(anchorTag), 1u);
    const std::u16string second = ChapterText(1);
    const auto at = navigation::FindNameTag({second.data(), second.size()}, anchorTag);
    ASSERT_TRUE(at);
    EXPECT_EQ(second.substr(*at + 2, 7), u"Section");

    EXPECT_EQ(links[1], std::make_pair(kCodeChapterLink, char16_t{1}));

    const auto [localKind, localTag] = links[2];
    EXPECT_EQ(localKind, kCodeNameLink);
    EXPECT_EQ(Book().ChapterOfTag(localTag), 0u);
    EXPECT_TRUE(navigation::FindNameTag({Text().data(), Text().size()}, localTag));

    EXPECT_EQ(links[3].first, kCodeChapterLink);
    ASSERT_GE(links[3].second, formats::kFirstWebLink);
    EXPECT_EQ(Book().WebAddress(links[3].second - formats::kFirstWebLink), "http://example.com/x");
    // A mail address opens the mail program, as a web address opens the browser.
    EXPECT_EQ(Book().WebAddress(links[4].second - formats::kFirstWebLink), "mailto:a@b");
}

TEST_F(EpubBook, ContentsFromNavigationNcxOrHeadings) {
    // With neither document present the headings take over. They give two titles, not three,
    // because "Two" is only a paragraph in its chapter and the third chapter has no text.
    const struct {
        const char* name;
        bool navigation, ncx;
        std::vector<std::u16string> titles;
    } cases[] = {
        {"navigation document", true, false, {u"One", u"Two", u"Three"}},
        {"NCX", false, true, {u"One", u"Two", u"Three"}},
        {"headings", false, false, {u"One", u"Section"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EpubFixture fixture = ThreeChapters();
        fixture.navigation = c.navigation;
        fixture.ncx = c.ncx;
        ASSERT_TRUE(Open(fixture));
        const std::vector<formats::ContentsEntry> contents = Book().Contents();
        std::vector<std::u16string> titles;
        for (const auto& entry : contents) titles.push_back(entry.title);
        EXPECT_EQ(titles, c.titles);
    }
    // Still the book of the last case, so the headings case has to remain the last one in the
    // table.
    const std::vector<formats::ContentsEntry> headings = Book().Contents();
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[1].chapter, 1u);
    EXPECT_EQ(headings[1].level, 2u);
    // The offset counts in the chapter's converted text and points at the first unit of the
    // heading's tag.
    EXPECT_EQ(ChapterText(1).substr(headings[1].offset, 2), (std::u16string{kCodeStart, kCodeNameTag}));
}

TEST_F(EpubBook, AContentsEntryWithAFragmentLeadsToItsPlace) {
    EpubFixture fixture = ThreeChapters();
    fixture.navigation = false;
    fixture.members.push_back({"OEBPS/toc.ncx",
                            "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\"><navMap>"
                            "<navPoint><navLabel><text>Sec</text></navLabel>"
                            "<content src=\"text/ch2.xhtml#sec\"/>"
                            "<navPoint><navLabel><text>Deeper</text></navLabel>"
                            "<content src=\"text/ch3.xhtml\"/></navPoint></navPoint></navMap></ncx>"});
    fixture.ncx = false;
    fixture.manifestItems += "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>";
    fixture.spineAttributes = "toc=\"ncx\"";
    ASSERT_TRUE(Open(fixture));
    const std::vector<formats::ContentsEntry> contents = Book().Contents();
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0].chapter, 1u);
    EXPECT_EQ(ChapterText(1).substr(Book().ContentsOffset(0) + 4, 7), u"Section");
    EXPECT_EQ(contents[1].level, 2u);
    EXPECT_EQ(contents[1].chapter, 2u);
    EXPECT_EQ(contents[1].offset, 0u);
}

// The contents convert no chapter of their own: an entry into a chapter not converted yet
// is placed once that chapter is shown, or when its place is asked, and leads to its
// anchor's heading in the chapter's text either way.
TEST_F(EpubBook, ContentsEntriesArePlacedAsTheirChaptersAreConverted) {
    EpubFixture fixture;
    fixture.navigation = fixture.ncx = false;
    std::string nav;
    for (int c = 0; c < 4; ++c) {
        const std::string n = std::to_string(c), member = "c" + n + ".xhtml";
        fixture.chapters.push_back({member, "<p>Opening " + n + "</p><h2 id=\"a\">First " + n +
                                                "</h2><p>Text</p><h2 id=\"b\">Second " + n + "</h2>"});
        nav += "<li><a href=\"" + member + "#a\">First " + n + "</a><ol><li><a href=\"" + member +
               "#b\">Second " + n + "</a></li></ol></li>";
    }
    fixture.members.push_back(
        {"OEBPS/nav.xhtml", "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/"
                            "2007/ops\"><body><nav epub:type=\"toc\"><ol>" + nav + "</ol></nav></body></html>"});
    fixture.manifestItems =
        "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>";
    for (const bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst ? "chapters shown before" : "places asked");
        ASSERT_TRUE(Open(fixture));
        const std::vector<formats::ContentsEntry> before = Book().Contents();
        ASSERT_EQ(before.size(), 8u);
        for (const formats::ContentsEntry& entry : before)
            EXPECT_EQ(entry.placed, entry.chapter == 0) << "only the chapter shown is converted";
        if (shownFirst)
            for (std::uint32_t chapter = 1; chapter < 4; ++chapter) ChapterText(chapter);
        for (const formats::ContentsEntry& entry : Book().Contents())
            EXPECT_EQ(entry.placed, shownFirst || entry.chapter == 0);
        for (std::size_t i = 0; i < before.size(); ++i) {
            SCOPED_TRACE(i);
            const formats::ContentsEntry entry = Book().Contents()[i];
            const std::uint32_t offset = Book().ContentsOffset(i);
            EXPECT_EQ(ChapterText(entry.chapter).substr(offset + 4, entry.title.size()), entry.title);
            EXPECT_TRUE(Book().Contents()[i].placed);
            EXPECT_EQ(Book().Contents()[i].offset, offset);
        }
    }
}

// The status line's title at every place of the book, asked of a book that has worked out
// none of its contents, is the title its whole contents give there: from the navigation
// document, the NCX (with an entry into a chapter's middle), the chapters' headings, or
// none at all.
TEST_F(EpubBook, TheTitleAtAPlaceIsTheContentsTitleThere) {
    // This NCX has a single entry, into the middle of chapter two, so the places before it, all of
    // chapter one among them, lie ahead of the first entry.
    EpubFixture fragmentNcx = ThreeChapters();
    fragmentNcx.navigation = false;
    fragmentNcx.ncx = false;
    fragmentNcx.members.push_back({"OEBPS/toc.ncx",
                                   "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\"><navMap>"
                                   "<navPoint><navLabel><text>Sec</text></navLabel>"
                                   "<content src=\"text/ch2.xhtml#sec\"/></navPoint></navMap></ncx>"});
    fragmentNcx.manifestItems += "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>";
    fragmentNcx.spineAttributes = "toc=\"ncx\"";
    EpubFixture headings = ThreeChapters();
    headings.navigation = headings.ncx = false;
    EpubFixture laterHeadings = headings;  // the first chapter has none
    laterHeadings.chapters[0].markup = "<p>Before any heading.</p>";
    // Only the first two chapters need replacing, since the third holds just a picture and has no
    // heading anyway.
    EpubFixture bare = headings;
    bare.chapters[0].markup = "<p>No</p>";
    bare.chapters[1].markup = "<p>headings</p>";
    EpubFixture navigation = ThreeChapters();
    navigation.ncx = false;
    const struct {
        const char* name;
        EpubFixture fixture;
        bool hasContents;
    } cases[] = {
        {"navigation document", navigation, true}, {"NCX into a chapter's middle", fragmentNcx, true},
        {"headings", headings, true}, {"headings after the first chapter", laterHeadings, true},
        {"no contents", bare, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(c.fixture));
        // The end of each chapter counts as a place as well, hence the offset that may equal the
        // size.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> places;
        for (std::uint32_t chapter = 0; chapter < Book().ChapterCount(); ++chapter)
            for (std::uint32_t offset = 0; offset <= ChapterText(chapter).size(); ++offset)
                places.emplace_back(chapter, offset);
        // All the titles are asked for before Contents() is called. In the other order the book
        // could answer from its finished list, and the way that works without it would go
        // untested.
        std::vector<std::optional<std::u16string>> asked;
        for (const auto& [chapter, offset] : places) asked.push_back(Book().TitleAt(chapter, offset));
        const std::vector<formats::ContentsEntry> contents = Book().Contents();
        // Makes sure each book is of the kind its case claims; otherwise a comparison of empty
        // answers could pass unnoticed.
        EXPECT_EQ(!contents.empty(), c.hasContents);
        for (std::size_t i = 0; i < places.size(); ++i) {
            const auto [chapter, offset] = places[i];
            // TitleAtPlace over the full list is the yardstick. With no contents the answer must
            // be no value at all, which differs from an empty title.
            const std::optional<std::u16string> expected =
                contents.empty() ? std::nullopt
                                 : std::optional(formats::TitleAtPlace(contents, chapter, offset));
            EXPECT_EQ(asked[i], expected) << chapter << ":" << offset;
            // Asked again now that the contents are worked out, because the answer must not change
            // with them.
            EXPECT_EQ(Book().TitleAt(chapter, offset), expected) << chapter << ":" << offset;
        }
    }
}

TEST_F(EpubBook, PicturesAreNumberedSizedAndFitted) {
    ASSERT_TRUE(Open(ThreeChapters()));
    ASSERT_TRUE(doc.LoadChapter(2, 1).has_value());
    ASSERT_EQ(Text().substr(0, 2), (std::u16string{kCodeStart, kCodePicture}));
    // The third unit of a picture code is the number by which the book knows the picture.
    const char16_t entry = Text()[2];
    formats::PackagePictures pictures(doc);
    EXPECT_EQ(pictures.SizeOf(entry).width, 800);
    EXPECT_EQ(pictures.SizeOf(entry).height, 400);
    // The width is the tighter limit: 800 has to shrink to 400, half its size, so the height goes
    // from 400 to 200.
    Book().FitPictures(400, 1000);
    EXPECT_EQ(pictures.SizeOf(entry).width, 400);
    EXPECT_EQ(pictures.SizeOf(entry).height, 200);
    // Fitting starts from the picture's own size each time, so wider room brings back 800, and
    // room to spare does not enlarge it beyond that. The pictures object made earlier sees the new
    // sizes.
    Book().FitPictures(1000, 1000);
    EXPECT_EQ(pictures.SizeOf(entry).width, 800);
    std::string bytes;
    EXPECT_TRUE(Book().PictureBytes(entry, bytes));
    EXPECT_EQ(bytes, PngHead(800, 400));
    // A number past the book's only picture has no size instead of causing a failure.
    EXPECT_EQ(pictures.SizeOf(entry + 1).width, 0);
}

TEST_F(EpubBook, PicturesThatCannotBeReadTakeNoRoom) {
    EpubFixture fixture = ThreeChapters();
    fixture.chapters[2].markup = "<img src=\"../img/a.png\"/><img src=\"../img/b.svg\"/>"
                              "<img src=\"../img/c.svg\"/><img src=\"../img/d.svg\"/>";
    fixture.members = {{"OEBPS/img/a.png", "not a picture"},
                    {"OEBPS/img/b.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90000\" height=\"9\"/>"},
                    {"OEBPS/img/c.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 300 150\"/>"},
                    {"OEBPS/img/d.svg", "<svg"}};
    for (const char* name : {"a.png", "b.svg", "c.svg", "d.svg"})
        fixture.manifestItems += std::string("<item id=\"") + name + "\" href=\"img/" + name + "\" media-type=\"" +
                                 (std::string_view(name).ends_with("png") ? "image/png" : "image/svg+xml") + "\"/>";
    ASSERT_TRUE(Open(fixture, 2));
    formats::PackagePictures pictures(doc);
    std::vector<std::int32_t> widths;
    for (std::size_t i = 0; i + 3 < Text().size(); ++i)
        if (Text()[i] == kCodeStart && Text()[i + 1] == kCodePicture)
            widths.push_back(pictures.SizeOf(Text()[i + 2]).width);
    EXPECT_EQ(widths, (std::vector<std::int32_t>{0, 0, 300, 0}));
}

TEST_F(EpubBook, TheCoverIsTheFirstPage) {
    EpubFixture fixture = ThreeChapters();
    // The cover-image property is what makes this picture the cover; no chapter shows it yet.
    fixture.manifestItems =
        "<item id=\"cov\" href=\"img/cover.png\" media-type=\"image/png\" properties=\"cover-image\"/>";
    fixture.members = {{"OEBPS/img/cover.png", PngHead(600, 900)}};
    ASSERT_TRUE(Open(fixture));
    ASSERT_TRUE(Text().starts_with(u"\x01\x04"));
    // The cover's code fills units 0 to 3, and the line end after it puts the chapter's text on a
    // new line.
    EXPECT_EQ(Text()[4], kCarriageReturn);
    EXPECT_EQ(formats::PackagePictures(doc).SizeOf(Text()[2]).height, 900);
    // A heading's place in the contents counts the cover before it.
    fixture.navigation = fixture.ncx = false;
    ASSERT_TRUE(Open(fixture));
    const std::vector<formats::ContentsEntry> headings = Book().Contents();
    ASSERT_FALSE(headings.empty());
    // An offset that left out the cover would fall four units of code and a line end short.
    EXPECT_EQ(Text().substr(headings[0].offset, 2), (std::u16string{kCodeStart, kCodeNameTag}));

    // A first chapter that shows the cover itself gets no second one.
    fixture.chapters[0].markup = "<img src=\"../img/cover.png\"/>";
    ASSERT_TRUE(Open(fixture));
    // The search starts at 1 to pass over the cover at the very start, so a hit would be a second
    // picture.
    EXPECT_EQ(Text().find(u"\x01\x04", 1), std::u16string::npos);
}

TEST_F(EpubBook, VerticalWritingIsSuggestedByTheBook) {
    const struct {
        const char* name;
        std::string css;
        std::string spine;
        std::string body;
        bool vertical;
    } cases[] = {
        {"style sheet on body", "p{margin:0} body { writing-mode: vertical-rl; }", "", "<p>a</p>", true},
        {"prefixed, on html", "html{-epub-writing-mode:vertical-rl}", "", "<p>a</p>", true},
        {"only a class", ".v{writing-mode:vertical-rl}", "", "<p>a</p>", false},
        // The way many Japanese books say it: a class of the root's.
        {"a class the root has", "p{x:y}\n.hltr{writing-mode:horizontal-tb} .vrtl { writing-mode: vertical-rl }",
         "", "<html class=\"vrtl\"><body><p>a</p></body></html>", true},
        {"a class on body, named with html", "html.v, .w{writing-mode:vertical-rl}", "",
         "<html><body class=\"x v\"><p>a</p></body></html>", true},
        {"a class the root has not", ".vrtl{writing-mode:vertical-rl}", "",
         "<html class=\"hltr\"><body><p>a</p></body></html>", false},
        // Arabic and Hebrew books progress right to left too: only writing-mode says vertical.
        {"a right to left spine alone", "", "page-progression-direction=\"rtl\"", "<p>a</p>", false},
        {"a right to left spine and vertical-rl", "body{writing-mode:vertical-rl}",
         "page-progression-direction=\"rtl\"", "<p>a</p>", true},
        {"the first chapter's body",  "", "", "", true},
        {"none", "", "", "<p>a</p>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EpubFixture fixture = ThreeChapters();
        fixture.spineAttributes = c.spine;
        if (!c.css.empty()) {
            fixture.manifestItems += "<item id=\"css\" href=\"style.css\" media-type=\"text/css\"/>";
            fixture.members.push_back({"OEBPS/style.css", c.css});
        }
        fixture.chapters[0].markup =
            c.body.empty() ? "<html><body style=\"writing-mode:vertical-rl\"><p>a</p></body></html>"
                           : c.body;
        ASSERT_TRUE(Open(fixture));
        EXPECT_EQ(Book().SuggestsVertical(), c.vertical);
    }
}

TEST_F(EpubBook, UprightLettersAreTheRootsOrTheBodysTextOrientation) {
    const struct {
        const char* name;
        std::string css;
        std::string body;
        bool upright;
    } cases[] = {
        {"style sheet on html", "html{-epub-writing-mode:vertical-rl; -epub-text-orientation: upright}",
         "<p>a</p>", true},
        {"a class of the root's", ".v{text-orientation:upright}",
         "<html class=\"v\"><body><p>a</p></body></html>", true},
        {"the body's style", "", "<html><body style=\"text-orientation:upright\"><p>a</p></body></html>", true},
        {"mixed, the default", "body{writing-mode:vertical-rl}", "<p>a</p>", false},
        {"on a paragraph only", "p{text-orientation:upright}", "<p>a</p>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EpubFixture fixture = ThreeChapters();
        if (!c.css.empty()) {
            fixture.manifestItems += "<item id=\"css\" href=\"style.css\" media-type=\"text/css\"/>";
            fixture.members.push_back({"OEBPS/style.css", c.css});
        }
        fixture.chapters[0].markup = c.body;
        ASSERT_TRUE(Open(fixture));
        EXPECT_EQ(Book().SetsLettersUpright(), c.upright);
    }
}

TEST_F(EpubBook, PagesProgressAsTheSpineSaysElseAsTheLanguageIsRead) {
    using layout::PageProgression;
    constexpr PageProgression kLtr = PageProgression::LeftToRight;
    constexpr PageProgression kRtl = PageProgression::RightToLeft;
    const struct {
        std::string spine;  // page-progression-direction
        std::string language;
        PageProgression progression;
    } cases[] = {
        {"rtl", "ar", kRtl},
        {"rtl", "en", kRtl},
        {"ltr", "ar", kLtr},
        {"default", "he", kRtl},
        {"", "en", kLtr},
        {"", "", kLtr},
        {"", "fa-IR", kRtl},
        {"", "AR", kRtl},
        {"", "ur_PK", kRtl},
        {"", "iw", kRtl},
        {"", "ckb", kRtl},
        {"", "arn", kLtr},  // Mapudungun: the primary subtag is all of "arn"
        {"", "ja", kLtr},
        {"sideways", "yi", kRtl},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.spine + "\" in \"" + c.language + "\"");
        EpubFixture fixture;
        fixture.language = c.language;
        if (!c.spine.empty()) fixture.spineAttributes = "page-progression-direction=\"" + c.spine + "\"";
        fixture.chapters = {{"ch.xhtml", "<p>\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8 \xD7\xA1\xD7\xA4\xD7\xA8</p>", ""}};
        ASSERT_TRUE(Open(fixture));
        EXPECT_EQ(Book().PageProgression(), c.progression);
        EXPECT_FALSE(Book().SuggestsVertical());
    }
}

// Takes the list by value and returns the changed copy, so the good book stays whole for the next
// case. A name that is not there changes nothing.
std::vector<ZipMemberSpec> Without(std::vector<ZipMemberSpec> members, const std::string& name) {
    std::erase_if(members, [&](const ZipMemberSpec& m) { return m.name == name; });
    return members;
}

// Removes a member of the same name first, so the archive holds the replacement alone and not two
// members with one name.
std::vector<ZipMemberSpec> With(std::vector<ZipMemberSpec> members, const ZipMemberSpec& member) {
    members = Without(members, member.name);
    members.push_back(member);
    return members;
}

TEST_F(EpubBook, ABookThatCannotBeReadSaysWhy) {
    const auto good = epub_testing::EpubMembers(ThreeChapters());
    const std::string bomb =
        "<?xml version=\"1.0\"?><!DOCTYPE package [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]><package><metadata>&d;</metadata></package>";
    const std::string encryptChapter =
        "<encryption xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" "
        "xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\"><enc:EncryptedData>"
        "<enc:CipherData><enc:CipherReference URI=\"OEBPS/text/ch2.xhtml\"/></enc:CipherData>"
        "</enc:EncryptedData></encryption>";
    const struct {
        const char* name;
        std::vector<ZipMemberSpec> members;
        int message;
    } cases[] = {
        {"not a zip archive", {}, resources::kStrNotEpubBook},
        {"no container document", Without(good, "META-INF/container.xml"), resources::kStrNotEpubBook},
        {"no package document", Without(good, "OEBPS/content.opf"), resources::kStrNotEpubBook},
        {"a package document that is not XML", With(good, {"OEBPS/content.opf", "<package"}),
         resources::kStrNotEpubBook},
        {"an entity bomb in the package", With(good, {"OEBPS/content.opf", bomb}),
         resources::kStrNotEpubBook},
        {"content documents under DRM", With(good, {"META-INF/encryption.xml", encryptChapter}),
         resources::kStrBookProtected},
        {"an encryption document cut short after a content document",
         With(good, {"META-INF/encryption.xml", encryptChapter.substr(0, encryptChapter.find("</enc:CipherData>"))}),
         resources::kStrBookProtected},
        {"no chapter there", Without(Without(Without(good, "OEBPS/text/ch1.xhtml"),
                                             "OEBPS/text/ch2.xhtml"), "OEBPS/text/ch3.xhtml"),
         resources::kStrNoChapters},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.texts.clear();
        if (c.members.empty()) {
            EXPECT_FALSE(Load("PK not really", 1, "book.epub"));
        } else {
            EXPECT_FALSE(OpenMembers(c.members));
        }
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_EQ(messages.texts[0], resources::LoadString(c.message));
        EXPECT_FALSE(doc.chapterBook);
        EXPECT_FALSE(doc.BookText);
        EXPECT_FALSE(doc.isOpen);
    }
}

// An encryption document cut short (or no XML at all) names no encrypted chapter: the
// book opens, and only what it does name would be refused.
TEST_F(EpubBook, ADamagedEncryptionDocumentThatNamesNoChapterIsNoDrm) {
    const auto good = epub_testing::EpubMembers(ThreeChapters());
    const std::string cut =
        "<encryption xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" "
        "xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\"><enc:EncryptedData><enc:CipherData><enc:Cip";
    for (const std::string& encryption : {cut, std::string("<x")}) {
        SCOPED_TRACE(encryption);
        messages.texts.clear();
        EXPECT_TRUE(OpenMembers(With(good, {"META-INF/encryption.xml", encryption})));
        EXPECT_TRUE(messages.texts.empty());
    }
}

TEST_F(EpubBook, BrokenPartsAreSkipped) {
    EpubFixture fixture = ThreeChapters();
    // A spine item the manifest lacks and one whose member is missing; a picture in the
    // spine is a page of its own.
    fixture.spineItems = "<itemref idref=\"nosuch\"/><itemref idref=\"pic\"/><itemref idref=\"gone\"/>";
    fixture.manifestItems += "<item id=\"gone\" href=\"text/gone.xhtml\" media-type=\"application/xhtml+xml\"/>";
    // Fonts may be obfuscated in a book that is free to read.
    fixture.members.push_back({"META-INF/encryption.xml",
                            "<encryption><EncryptedData><CipherData><CipherReference "
                            "URI=\"OEBPS/font.otf\"/></CipherData></EncryptedData></encryption>"});
    ASSERT_TRUE(Open(fixture));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(Book().ChapterCount(), 4u);
}

// A small book whose one chapter inflates to more tags than any real chapter has would take
// gigabytes as a tree: it is refused with the reason, and a member that many spine items
// name is refused once.
TEST_F(EpubBook, AChapterOfTooManyTagsIsRefusedWithTheReason) {
    EpubFixture fixture = ThreeChapters();
    std::string many;
    for (std::size_t i = 0; i < formats::kMostTags / 2 + 1; ++i) many += "<p>a</p>";
    fixture.chapters[1].markup = many;
    for (int i = 0; i < 40; ++i) {
        fixture.manifestItems += "<item id=\"again" + std::to_string(i) +
                                 "\" href=\"text/ch2.xhtml\" media-type=\"application/xhtml+xml\"/>";
        fixture.spineItems += "<itemref idref=\"again" + std::to_string(i) + "\"/>";
    }
    ASSERT_TRUE(Open(fixture));
    ASSERT_GE(Book().ChapterCount(), 43u);
    const std::u16string refused = platform::Utf8ToUtf16(resources::LoadString(resources::kStrChapterTooLarge));
    for (const std::uint32_t chapter : {1u, 3u, 42u}) {
        SCOPED_TRACE(chapter);
        ASSERT_TRUE(doc.LoadChapter(chapter, 1).has_value());
        EXPECT_EQ(Text(), refused);
    }
    ASSERT_TRUE(doc.LoadChapter(0, 1).has_value());
    EXPECT_NE(Text().find(u"Here."), std::u16string::npos) << "the other chapters read as ever";
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(EpubBook, AChapterThatCannotBeReadSaysSo) {
    auto members = epub_testing::EpubMembers(ThreeChapters());
    // A member that inflates far past what any document of a book holds, and one whose
    // directory lies about its size.
    members = With(members, {"OEBPS/text/ch2.xhtml", std::string(65u << 20, ' ')});
    // The markup is 8 bytes long, against the 3 given as the last value.
    members = With(members, {"OEBPS/text/ch3.xhtml", "<p>x</p>", false, false, 3});
    ASSERT_TRUE(OpenMembers(members));
    // The message takes the place of the chapter's text, so it is compared in UTF-16.
    const std::u16string unreadable =
        platform::Utf8ToUtf16(resources::LoadString(resources::kStrChapterUnreadable));
    for (const std::uint32_t chapter : {1u, 2u}) {
        // Loading succeeds all the same and the chapter becomes the current one, so a reader can
        // move on past it to the rest of the book.
        ASSERT_TRUE(doc.LoadChapter(chapter, 1).has_value());
        EXPECT_EQ(doc.currentChapter, chapter);
        EXPECT_EQ(Text(), unreadable);
    }
    // The notice stands in the text only; no message is shown besides it.
    EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
