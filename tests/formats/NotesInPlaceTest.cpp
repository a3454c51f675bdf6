// Notes a chapter book shows in place of following the link: which links lead to one, what
// the note's text is, and which notes stay out of the chapter's flow.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "book/BookFixture.h"
#include "formats/ChapterBook.h"
#include "formats/LinkCodes.h"
#include "support/EpubBookFixture.h"
#include "view/NoteParagraphs.h"

namespace {

using formats_testing::LinksOf;

// The note's paragraphs as plain lines, links and all.
std::u16string Flat(const std::u16string& note) {
    std::u16string flat;
    for (const view::NoteParagraph& paragraph : view::NoteParagraphs(note)) {
        if (!flat.empty()) flat += u'\n';
        for (const view::NoteRun& run : paragraph) flat += run.text;
    }
    return flat;
}

class NotesInPlace : public epub_testing::EpubBookFixture {
protected:
    bool OpenEpub(const std::string& first, const std::string& second) {
        epub_testing::EpubFixture fixture;
        fixture.chapters = {{"one.xhtml", first, "One"}, {"two.xhtml", second, "Two"}};
        return Open(fixture);
    }
    // The note behind the first link of chapter 0, flattened.
    std::optional<std::u16string> FirstLinksNote() {
        const auto links = LinksOf(ChapterText(0));
        if (links.empty()) return std::u16string(u"(no link)");
        const std::optional<std::u16string> note = Book().NoteText(links.front().second);
        if (!note) return std::nullopt;
        return Flat(*note);
    }
};

TEST_F(NotesInPlace, LinksThatLeadToNotesAndTheNotesText) {
    const std::string longBlock = "<p id=\"far\">" + std::string(3000, 'x') + "</p>";
    const struct {
        const char* what;
        std::string first;
        std::string second;
        std::optional<std::u16string> note;
    } cases[] = {
        {"a noteref to an aside footnote",
         "<p>Text<a epub:type=\"noteref\" href=\"#fn\">1</a> goes on.</p>"
         "<aside epub:type=\"footnote\" id=\"fn\"><p>The aside note.</p></aside>",
         "<p>Two</p>", u"The aside note."},
        {"a doc-noteref to a plain paragraph of another chapter",
         "<p>Text<a role=\"doc-noteref\" href=\"two.xhtml#n1\">1</a>.</p>",
         "<h1>Notes</h1><p id=\"n1\">First endnote.</p><p>Not the note.</p>", u"First endnote."},
        {"an unmarked link to a list item marked as an endnote",
         "<p>Text<a href=\"two.xhtml#e2\">see</a>.</p>",
         "<ol><li>Other</li><li epub:type=\"endnote\" id=\"e2\">Second endnote.</li></ol>",
         u"Second endnote."},
        {"a raised number to an anchor inside its paragraph: the whole paragraph",
         "<p>Text<sup><a href=\"two.xhtml#m3\">3</a></sup>.</p>",
         "<p><a id=\"m3\" href=\"one.xhtml\">3</a> A note of an old book.</p>",
         u"3 A note of an old book."},
        {"a bracketed number in a MOBI-like flow", "<p>Text<a href=\"#b\">[4]</a>.</p><p id=\"b\">Bracketed note.</p>",
         "<p>Two</p>", u"Bracketed note."},
        {"a number of a note reference's class", "<p>Text<a class=\"footnote-ref\" href=\"#c\">5</a>.</p>"
         "<p id=\"c\">Classed note.</p>", "<p>Two</p>", u"Classed note."},
        {"a plain number is followed", "<p>See <a href=\"#c\">5</a>.</p><p id=\"c\">Chapter five.</p>", "<p>Two</p>",
         std::nullopt},
        {"a plain word link is followed", "<p><a href=\"two.xhtml#x\">there</a></p>", "<p id=\"x\">Target</p>",
         std::nullopt},
        {"a raised number to a heading is followed", "<p><sup><a href=\"two.xhtml#h\">2</a></sup></p>",
         "<h2 id=\"h\">Chapter two</h2>", std::nullopt},
        {"a raised number to a long block is followed", "<p><sup><a href=\"two.xhtml#far\">5</a></sup></p>",
         longBlock, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenEpub(c.first, c.second));
        EXPECT_EQ(FirstLinksNote(), c.note);
        doc.Close();
    }
}

// An aside note is read through its references only; notes in the text's flow stay there,
// so that they have their page when read in order.
TEST_F(NotesInPlace, AnAsideNoteIsLeftOutOfTheFlowAndOtherNotesStay) {
    ASSERT_TRUE(OpenEpub("<p>Text<a epub:type=\"noteref\" href=\"#fn\">1</a> goes on.</p>"
                         "<aside epub:type=\"footnote\" id=\"fn\"><p id=\"inner\">The aside note.</p></aside>"
                         "<p>After.</p>",
                         "<ol><li epub:type=\"endnote\" id=\"e\">An endnote.</li></ol>"));
    const std::u16string first = ChapterText(0);
    EXPECT_EQ(first.find(u"aside note"), std::u16string::npos);
    EXPECT_NE(first.find(u"After."), std::u16string::npos);
    EXPECT_NE(ChapterText(1).find(u"An endnote."), std::u16string::npos);
}

TEST_F(NotesInPlace, AFictionBookNoteLinkLeadsToItsSectionInTheNotesBody) {
    const std::string book =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<FictionBook xmlns=\"http://www.gribuser.ru/xml/fictionbook/2.0\" xmlns:l=\"http://www.w3.org/1999/xlink\">"
        "<body><section><p>Text<a l:href=\"#n1\" type=\"note\">1</a>, <a l:href=\"#s2\">on</a>.</p></section>"
        "<section id=\"s2\"><p>Second.</p></section></body>"
        "<body name=\"notes\"><title><p>Notes</p></title>"
        "<section id=\"n1\"><title><p>1</p></title><p>The note, with <a l:href=\"#s2\">a link</a>.</p></section>"
        "</body></FictionBook>";
    ASSERT_TRUE(Load(book, 1, "book.fb2"));
    const auto links = LinksOf(ChapterText(0));
    ASSERT_EQ(links.size(), 2u);
    const std::optional<std::u16string> note = Book().NoteText(links[0].second);
    ASSERT_TRUE(note);
    EXPECT_EQ(Flat(*note), u"1\nThe note, with a link.");
    const std::vector<view::NoteParagraph> paragraphs = view::NoteParagraphs(*note);
    ASSERT_EQ(paragraphs.size(), 2u);
    ASSERT_EQ(paragraphs[1].size(), 3u);
    EXPECT_EQ(paragraphs[1][1], (view::NoteRun{u"a link", view::NoteLink{false, links[1].second}}));
    EXPECT_FALSE(Book().NoteText(links[1].second));  // a section of the main body
}

// Made from one EPUB by a converter: the MOBI keeps no note semantics, the AZW3 its own.
TEST_F(NotesInPlace, TheFootnoteOfTheSampleMobiAndAzw3Books) {
    for (const char* name : {"learning.mobi", "learning.azw3"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Load(testing_support::ReadFile(std::string(QUIREL_TEST_DATA_DIR) + "/" + name), 1, name));
        std::optional<std::u16string> note;
        for (std::uint32_t chapter = 0; chapter < Book().ChapterCount() && !note; ++chapter)
            for (const auto& [kind, target] : LinksOf(ChapterText(chapter)))
                if (!note && kind == layout::kCodeNameLink) note = Book().NoteText(target);
        ASSERT_TRUE(note);
        EXPECT_NE(Flat(*note).find(u"这是一个脚注"), std::u16string::npos);
        doc.Close();
    }
}

}  // namespace
