// The reading page through Qt's accessibility interfaces, as a screen reader's bridge asks
// them: the page's text, its characters' boxes, words and lines, its name, language, links,
// selection and caret. The offscreen platform has no accessibility bridge, which the events
// need: tests/a11y checks them over AT-SPI.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <string>
#include <vector>

#include "app/PageView.h"
#include "book/BookFixture.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class PageAccessibilityTest : public AppFixture {
protected:
    void Open(const std::string& name, const std::string& utf8) {
        Settings().LastFile = WriteBook(name, "\xEF\xBB\xBF" + utf8);
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
    }
    QAccessibleInterface* Page() const {
        return QAccessible::queryAccessibleInterface(window_->pageView());
    }
    QAccessibleTextInterface* Text() const { return Page()->textInterface(); }
    QString At(int offset, QAccessible::TextBoundaryType boundary) const {
        int start = 0;
        int end = 0;
        return Text()->textAtOffset(offset, boundary, &start, &end);
    }
};

TEST_F(PageAccessibilityTest, ThePageIsANamedDocumentWithItsText) {
    Open("plain.txt", "First line of the book.\nSecond line.\n");
    QAccessibleInterface* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::Document);
    EXPECT_EQ(page->text(QAccessible::Name), QStringLiteral("Page 1 of 1"));
    ASSERT_NE(Text(), nullptr);
    EXPECT_EQ(Text()->text(0, -1), QStringLiteral("First line of the book.\nSecond line.\n"));
    EXPECT_EQ(Text()->characterCount(), 37);
    int start = 0, end = 0;
    EXPECT_EQ(Text()->textAfterOffset(1, QAccessible::WordBoundary, &start, &end), QStringLiteral(" "));
    EXPECT_EQ(Text()->textBeforeOffset(7, QAccessible::WordBoundary, &start, &end), QStringLiteral(" "));
    EXPECT_EQ(At(25, QAccessible::LineBoundary), QStringLiteral("Second line.\n"));
    EXPECT_EQ(At(3, QAccessible::SentenceBoundary), QStringLiteral("First line of the book.\n"));
}

TEST_F(PageAccessibilityTest, EachCharactersBoxLeadsBackToIt) {
    Open("boxes.txt", "Boxes, every one of them.\n\xE4\xB8\xAD\xE6\x96\x87 mixed in.\n");
    const int count = Text()->characterCount();
    int checked = 0;
    for (int i = 0; i < count; ++i) {
        const QRect box = Text()->characterRect(i);
        if (box.width() <= 0 || box.height() <= 0) continue;  // a line end takes no room
        EXPECT_EQ(Text()->offsetAtPoint(box.center()), i) << i;
        EXPECT_TRUE(Page()->rect().contains(box)) << i;
        ++checked;
    }
    EXPECT_GE(checked, count - 4);
    EXPECT_EQ(Text()->offsetAtPoint(Page()->rect().bottomRight()), -1);
}

TEST_F(PageAccessibilityTest, WordsInTheBooksLanguage) {
    struct Case {
        const char* text;
        int offset;
        const char16_t* word;
    };
    const Case cases[] = {
        {"\xE6\x88\x91\xE4\xBB\xAC\xE4\xBB\x8A\xE5\xA4\xA9\xE5\x8E\xBB\xE5\x8C\x97\xE4\xBA\xAC\xE3\x80\x82", 3, u"今天"},
        {"\xE7\xA7\x81\xE3\x81\xAF\xE5\xAD\xA6\xE7\x94\x9F\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x82", 2, u"学生"},
        {"Plain English words.", 7, u"English"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Open("words" + std::to_string(n++) + ".txt", c.text);
        EXPECT_EQ(At(c.offset, QAccessible::WordBoundary), QString::fromStdU16String(c.word));
        window_.reset();
    }
}

TEST_F(PageAccessibilityTest, LinesComeFromTheLayout) {
    std::string paragraph;
    for (int i = 0; i < 40; ++i) paragraph += "word" + std::to_string(i) + " ";
    Open("lines.txt", paragraph + "end.\n");
    const int count = Text()->characterCount();
    QString joined;
    int lines = 0;
    for (int at = 0; at < count; ++lines) {
        int start = 0, end = 0;
        const QString line = Text()->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
        ASSERT_EQ(start, at);
        ASSERT_GT(end, start);
        // Every character of a line stands level with the line's first.
        const int top = Text()->characterRect(start).top();
        for (int i = start; i < end; ++i) EXPECT_EQ(Text()->characterRect(i).top(), top) << i;
        joined += line;
        at = end;
    }
    EXPECT_GT(lines, 1);
    EXPECT_EQ(joined, Text()->text(0, -1));
}

TEST_F(PageAccessibilityTest, APageTurnBringsTheNewTextAndName) {
    std::string text;
    for (int i = 0; i < 400; ++i) text += "Sentence number " + std::to_string(i) + ".\n";
    Open("long.txt", text);
    const QString first = Text()->text(0, -1);
    EXPECT_TRUE(Page()->text(QAccessible::Name).startsWith(QStringLiteral("Page 1 of ")));
    Text()->setCursorPosition(5);
    window_->OnCommand(kCmdNextPage);
    EXPECT_NE(Text()->text(0, -1), first);
    EXPECT_TRUE(Page()->text(QAccessible::Name).startsWith(QStringLiteral("Page 2 of ")));
    EXPECT_EQ(Text()->cursorPosition(), 0);
}

TEST_F(PageAccessibilityTest, TheCaretReadsOnIntoTheNextPage) {
    std::string text;
    for (int i = 0; i < 400; ++i) text += "Sentence number " + std::to_string(i) + ".\n";
    Open("caret.txt", text);
    QWidget* view = window_->pageView();
    QTest::keyClick(view, Qt::Key_F7);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(Text()->cursorPosition(), 1);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(At(Text()->cursorPosition(), QAccessible::LineBoundary), QStringLiteral("Sentence number 1.\n"));
    int presses = 0;
    for (; window_->pageLayout().currentPage() == 0 && presses < 500; ++presses)
        QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(window_->pageLayout().currentPage(), 1);
    EXPECT_GT(presses, 2);
    EXPECT_EQ(Text()->cursorPosition(), 0);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(window_->pageLayout().currentPage(), 0);
    EXPECT_EQ(Text()->cursorPosition(), Text()->characterCount() - 1);
    QTest::keyClick(view, Qt::Key_F7);  // off again: the arrows turn pages
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(window_->pageLayout().currentPage(), 1);
}

TEST_F(PageAccessibilityTest, InARightToLeftParagraphTheLeftArrowReadsOn) {
    Open("hebrew.txt", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D.\n");
    EXPECT_LT(Text()->characterRect(1).left(), Text()->characterRect(0).left());
    QWidget* view = window_->pageView();
    QTest::keyClick(view, Qt::Key_F7);
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(Text()->cursorPosition(), 2);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(Text()->cursorPosition(), 1);
}

TEST_F(PageAccessibilityTest, TheCaretIsDrawnWhileKeyboardReadingIsOn) {
    Open("drawn.txt", "Caret here.\nAnd there.\n");
    QWidget* view = window_->pageView();
    const QImage plain = window_->pageView()->Shown().copy();
    QTest::keyClick(view, Qt::Key_F7);
    const QImage atFirst = window_->pageView()->Shown().copy();
    EXPECT_NE(atFirst, plain);
    QTest::keyClick(view, Qt::Key_Right);
    const QImage atSecond = window_->pageView()->Shown().copy();
    EXPECT_NE(atSecond, atFirst);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(window_->pageView()->Shown(), atFirst);  // the bar moved back, nothing left over
    QTest::keyClick(view, Qt::Key_F7);
    EXPECT_EQ(window_->pageView()->Shown(), plain);
}

TEST_F(PageAccessibilityTest, TheSelectionGoesBothWays) {
    Open("select.txt", "Select some of these words.\n");
    Text()->setSelection(0, 7, 11);
    EXPECT_EQ(Text()->selectionCount(), 1);
    int start = 0, end = 0;
    Text()->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(7, 11));
    EXPECT_EQ(window_->selectedText(), QStringLiteral("some"));
    Text()->removeSelection(0);
    EXPECT_EQ(Text()->selectionCount(), 0);
}

TEST_F(PageAccessibilityTest, TheGuidesLinksAreChildrenThatPress) {
    Settings().LastFile = dir_.Write("Documents/guide.qrk",
        testing_support::ReadFile(QUIREL_SOURCE_DIR "/src/resources/samples/quirel-guide.qrk"));
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    QAccessibleInterface* chinese = nullptr;
    for (int i = 0; i < Page()->childCount(); ++i) {
        QAccessibleInterface* child = Page()->child(i);
        if (child->role() != QAccessible::Link) continue;
        EXPECT_FALSE(child->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(child->parent(), Page());
        EXPECT_EQ(Page()->indexOfChild(child), i);
        if (child->text(QAccessible::Name).contains(QStringLiteral("中文說明"))) chinese = child;
    }
    ASSERT_NE(chinese, nullptr);
    ASSERT_NE(chinese->actionInterface(), nullptr);
    EXPECT_EQ(chinese->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    chinese->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Pump();
    EXPECT_EQ(window_->document().currentChapter, 2u);
}

TEST_F(PageAccessibilityTest, TheLanguageIsTheBooksOrItsEncodings) {
    Settings().Encode = 1;  // GB
    Settings().LastFile = WriteBook("gb.txt", "\xD6\xD0\xCE\xC4\xA1\xA3");
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    int start = 0, end = 0;
    EXPECT_EQ(Text()->attributes(0, &start, &end), QStringLiteral("language:zh-CN;"));
    EXPECT_EQ(std::pair(start, end), std::pair(0, Text()->characterCount()));
}

}  // namespace
