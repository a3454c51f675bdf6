#include <gtest/gtest.h>

#include <string>

#include "book/BookFixture.h"
#include "formats/Base64.h"
#include "formats/ChapterBook.h"
#include "formats/LinkCodes.h"
#include "layout/InlineCodes.h"
#include "navigation/FindNameTag.h"
#include "platform/Utf.h"
#include "resources/StringTable.h"
#include "support/FictionBookText.h"

namespace {

using formats_testing::LinksOf;

std::string Logo() { return testing_support::ReadFile(std::string(QUIREL_TEST_DATA_DIR) + "/learning-logo.png"); }

class FictionBook : public book_test::BookFixture {
protected:
    bool Open(const std::string& bytes) { return Load(bytes, 1, "book.fb2"); }
    // Dereferences the document's chapter book, which a refused file leaves empty, so Open must
    // have returned true first.
    formats::ChapterBook& Book() { return *doc.chapterBook; }
    std::u16string ChapterText(std::uint32_t chapter) {
        std::u16string text;
        Book().ChapterText(chapter, text);
        return text;
    }
    // The text with its inline codes left out, and its line ends as LF.
    static std::u16string Plain(const std::u16string& text) {
        std::u16string plain;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A code's length depends on the two units after its start. Adding one less than that
            // length leaves the last step to the loop's ++i.
            if (text[i] == layout::kCodeStart) { i += layout::CodeLength(text[i + 1], text[i + 2]) - 1; continue; }
            if (text[i] == layout::kSpanEnd) { i += layout::kSpanEndLength - 1; continue; }
            plain += text[i] == layout::kCarriageReturn ? u'\n' : text[i];
        }
        return plain;
    }
};

TEST_F(FictionBook, DescriptionIsTheBookInformation) {
    ASSERT_TRUE(Open(formats_testing::LearningFictionBook(Logo())));
    const formats::BookInfoValues info = Book().Info();
    EXPECT_EQ(info[formats::kInfoTitle], u"Debian 参考手册");
    EXPECT_EQ(info[formats::kInfoAuthor], u"Osamu Aoki, 译者");
    EXPECT_EQ(info[formats::kInfoPublisher], u"Debian");
    EXPECT_EQ(info[formats::kInfoIsbn], u"978-0-00-000000-0");
    EXPECT_EQ(info[formats::kInfoDate], u"2024");
    EXPECT_EQ(info[formats::kInfoNote], u"取自 Debian 参考手册的文字。");
    EXPECT_EQ(doc.title, "Debian 参考手册");
}

TEST_F(FictionBook, BookInformationNamesTheEncodingItWasWrittenIn) {
    const std::string book =
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>"
        "<FictionBook xmlns=\"http://www.gribuser.ru/xml/fictionbook/2.0\"><description><title-info>"
        "<book-title>\xCA\xED\xE8\xE3\xE0</book-title></title-info></description>"
        "<body><section><p>\xD2\xE5\xEA\xF1\xF2</p></section></body></FictionBook>";
    ASSERT_TRUE(Open(book));
    EXPECT_EQ(Book().TextEncoding(), "windows-1251");
    EXPECT_EQ(Book().Info()[formats::kInfoTitle], u"Книга");
}

// The front matter, two top-level sections and the notes are the chapters; the sections
// nested in the second are levels of the contents.
TEST_F(FictionBook, SectionsAreChaptersAndLevelsOfTheContents) {
    ASSERT_TRUE(Open(formats_testing::LearningFictionBook(Logo())));
    EXPECT_EQ(Book().ChapterCount(), 4u);
    const auto contents = Book().Contents();
    ASSERT_EQ(contents.size(), 5u);
    const struct {
        const char16_t* title;
        std::uint32_t level, chapter;
    } expected[] = {{u"第一章 基础", 1, 1}, {u"第二章 软件包", 1, 2}, {u"第一节 概览", 2, 2},
                    {u"第二节 工具", 2, 2}, {u"注释", 1, 3}};
    for (std::size_t i = 0; i < contents.size(); ++i) {
        EXPECT_EQ(contents[i].title, expected[i].title) << i;
        EXPECT_EQ(contents[i].level, expected[i].level) << i;
        EXPECT_EQ(contents[i].chapter, expected[i].chapter) << i;
    }
    const std::u16string second = ChapterText(2);
    const std::size_t tools = second.find(u"第二节 工具");
    ASSERT_NE(tools, std::u16string::npos);
    EXPECT_LE(Book().ContentsOffset(3), tools);
    EXPECT_GT(Book().ContentsOffset(3), second.find(u"第一节 概览")) << "a nested section is led to by its own place";
}

TEST_F(FictionBook, ElementsBecomeLinesAsTheirMeaningAsks) {
    ASSERT_TRUE(Open(formats_testing::LearningFictionBook(Logo())));
    const std::u16string front = Plain(ChapterText(0));
    EXPECT_NE(front.find(u"Debian 参考手册\n第一部分"), std::u16string::npos) << "a title's paragraphs are its lines";
    EXPECT_NE(front.find(u"学习一个计算机系统，就像学习一门新的外语。\n前言"), std::u16string::npos);
    const std::u16string tools = Plain(ChapterText(2));
    EXPECT_NE(tools.find(u"第一行\n第二行\n\n第三行"), std::u16string::npos) << "verses are lines, stanzas apart";
    EXPECT_NE(tools.find(u"包\t说明"), std::u16string::npos) << "cells of a row are set apart";
    const std::u16string first = ChapterText(1);
    const std::u16string picture{layout::kCodeStart, layout::kCodePicture};
    EXPECT_NE(first.find(picture), std::u16string::npos);
    std::string bytes;
    // The unit after the two that mark a picture is its number, the key to both its bytes and its
    // size.
    const std::size_t at = first.find(picture);
    ASSERT_TRUE(Book().PictureBytes(first[at + 2], bytes));
    EXPECT_EQ(bytes, Logo()) << "the binary decoded";
    EXPECT_EQ(Book().SizeOf(first[at + 2]).width, 160);
}

TEST_F(FictionBook, ANoteLinkLeadsToTheNotesChapter) {
    ASSERT_TRUE(Open(formats_testing::LearningFictionBook(Logo())));
    const auto links = LinksOf(ChapterText(1));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, layout::kCodeNameLink);
    EXPECT_EQ(Book().ChapterOfTag(links[0].second), 3u);
    const std::u16string notes = ChapterText(3);
    // The target is a tag, not a position: it first gives the chapter, then a search of that
    // chapter's raw text gives the place. The text is cut there before stripping, because
    // stripping would shift the position.
    const auto tag = navigation::FindNameTag({notes.data(), notes.size()}, links[0].second);
    ASSERT_TRUE(tag);
    EXPECT_NE(Plain(notes.substr(*tag)).find(u"这是一个脚注。"), std::u16string::npos);
}

TEST_F(FictionBook, AFileThatIsNoFictionBookSaysSo) {
    const std::string book = formats_testing::LearningFictionBook(Logo());
    // Expanded, the last case would give 3 x 6 x 10 = 180 letters, so a run of ten is enough to
    // show a replaced entity.
    const std::string cases[] = {
        "",
        "<html><body><p>x</p></body></html>",
        "<FictionBook><description/></FictionBook>",
        book.substr(0, book.size() / 2),
        "<?xml version=\"1.0\"?><!DOCTYPE FictionBook [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
        "<FictionBook><body><p>&b;&b;&b;</p></body></FictionBook>",
    };
    for (const std::string& bytes : cases) {
        // Cleared so that the count below covers this file alone. A refusal must leave no book and
        // exactly one message.
        messages.texts.clear();
        const bool opened = Open(bytes);
        if (opened) {
            EXPECT_EQ(Plain(ChapterText(0)).find(u"aaaaaaaaaa"), std::u16string::npos) << "entities are not expanded";
            continue;
        }
        EXPECT_FALSE(doc.chapterBook);
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_EQ(messages.texts[0], resources::LoadString(resources::kStrNotFictionBook));
    }
}

// One slip of a sloppy producer costs no more than itself: the book opens and its text is
// all there.
TEST_F(FictionBook, ABookWithOneSlipIsReadWithRecovery) {
    const struct {
        const char* what;
        std::string paragraph;
        std::u16string shown;
    } cases[] = {
        {"a stray ampersand", "<p>salt & pepper</p>", u"salt & pepper"},
        {"an HTML entity", "<p>one&nbsp;two</p>", u"one\u00A0two"},
        {"an unknown entity", "<p>a&nosuch;b</p>", u"a&nosuch;b"},
        {"an unclosed paragraph", "<p>left open<p>next</p>", u"left open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><FictionBook xmlns=\"http://www.gribuser.ru/xml/fictionbook/2.0\">"
            "<description><title-info><book-title>Slip</book-title></title-info></description><body><section>"
            "<p>before</p>" + c.paragraph + "<p>after</p></section></body></FictionBook>";
        messages.texts.clear();
        ASSERT_TRUE(Open(bytes));
        EXPECT_TRUE(messages.texts.empty());
        std::u16string text;
        for (std::uint32_t chapter = 0; chapter < Book().ChapterCount(); ++chapter) text += Plain(ChapterText(chapter));
        EXPECT_NE(text.find(u"before"), std::u16string::npos);
        EXPECT_NE(text.find(c.shown), std::u16string::npos);
        EXPECT_NE(text.find(u"after"), std::u16string::npos);
    }
}

TEST(Base64, DecodesAcrossLinesAndRefusesOtherCharacters) {
    // The line break falls between two groups of four: aGVs gives "hel" and bG8= gives "lo", with
    // '=' filling the place of a third byte.
    EXPECT_EQ(formats::DecodeBase64("aGVs\nbG8=\n"), "hello");
    EXPECT_EQ(formats::DecodeBase64("  TWFu "), "Man");
    EXPECT_EQ(formats::DecodeBase64(""), "");
    EXPECT_EQ(formats::DecodeBase64("aGV*bG8="), "");
}

}  // namespace
