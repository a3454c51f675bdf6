// Selecting with the pen in the real window: the inverted tokens on screen, the float menu
// and its commands, and a click on a link.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <filesystem>

#include "app/PageView.h"
#include "book/BookFixture.h"
#include "platform/qt/QtCanvas.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "settings/StartupRules.h"
#include "support/AppFixture.h"
#include "support/QrkBook.h"
#include "support/LayoutFixture.h"
#include "view/InvertRange.h"
#include "view/TokenBoxes.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

// Open keeps a copy of the untouched page in clean_. The tests state a selection by its words, and
// Inverted turns those words into the expected picture by running view::InvertRange over that
// copy.
class PenSelectionTest : public AppFixture {
protected:
    // DictionaryInfo is one object for the whole process, so the program a look-up test puts there
    // is wiped after each test. Left in place, it could enable "Look up" in a menu that another
    // test expects to see disabled.
    void TearDown() override {
        settings::DictionaryInfo::Instance() = {};
        AppFixture::TearDown();
    }

    // LastFile has to be set before the window starts, because the first paint decides from it
    // whether to open a book.
    void Open(const std::string& name, const std::string& bytes) {
        Settings().LastFile = WriteBook(name, bytes);
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
        // A deep copy, so that later painting in the view cannot reach the reference picture.
        clean_ = window_->pageView()->Shown().copy();
    }

    // The page as it was first painted, with the tokens ending in (a, b] inverted.
    QImage Inverted(std::uint32_t a, std::uint32_t b) {
        QImage expected = clean_.copy();
        {
            // The inner scope destroys the canvas, and so ends its work on the image, before the
            // image is handed back.
            platform::qt::QtCanvas canvas(expected);
            view::InvertRange(canvas, window_->pageLayout(), window_->Text(), a, b);
        }
        return expected;
    }
    // From the start of `first` to the end of the token that starts with `last`.
    QImage Inverted(std::u16string_view first, std::u16string_view last) {
        // In kWords, "three" starts at 8 and has 5 letters, which gives (8, 13]: "two" ends at 7
        // and "four" at 18, so both stay out.
        return Inverted(Offset(first), Offset(last) + static_cast<std::uint32_t>(last.size()));
    }

    QImage Shown() { return window_->pageView()->Shown(); }
    app::PageView* View() { return window_->pageView(); }
    void Press(std::u16string_view word) { QTest::mousePress(View(), Qt::LeftButton, {}, Centre(word)); }
    void MoveTo(std::u16string_view word) { QTest::mouseMove(View(), Centre(word)); }
    void Release(std::u16string_view word) { QTest::mouseRelease(View(), Qt::LeftButton, {}, Centre(word)); }

    QImage clean_;
};

const std::string kWords = "one two three four five six seven\n";

TEST_F(PenSelectionTest, AClickOnAWordSelectsItAndOpensTheFloatMenu) {
    Open("words.txt", kWords);
    QImage duringMenu;
    // The picture has to be taken inside the hook, while the menu is up. When mouseClick returns,
    // the menu has been dismissed and the page is clean again.
    platform::qt::SetPopupHook([&](QMenu& menu) {
        duringMenu = Shown();
        return AnswerPopup(menu);
    });
    QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(u"three"));
    // Dismissing the menu clears the inversion but not the selected text.
    EXPECT_EQ(window_->selectedText().toStdString(), "three");
    EXPECT_EQ(duringMenu, Inverted(u"three", u"three"));
    ASSERT_EQ(Popups().size(), 1u);
    // Entries are compared in order, with "-" for a separator. No dictionary is set here, so "Look
    // up" is disabled.
    const std::vector<std::string> menu = {
        "Add Bookmark...", "Add Hilight", "Add Note...", "-",
        "Copy", "-", "Look up (disabled)", "-", "Finding Collections...", "Find..."};
    EXPECT_EQ(Popups().front(), menu);
    EXPECT_EQ(Shown(), clean_) << "a dismissed menu takes the selection off the page";
}

TEST_F(PenSelectionTest, ADragBackwardsPastTheAnchorThenForwardsInvertsAnchorToPen) {
    Open("words.txt", kWords);
    Press(u"four");
    EXPECT_EQ(Shown(), Inverted(u"four", u"four"));
    struct Step {
        std::u16string_view pen, first, last;
    };
    // Each step is one jump of the pen, with "four" as the fixed anchor. From "three" to "six" the
    // selection changes sides: "three" must be restored while "five six" is inverted. The last
    // step crosses the whole line in one move.
    const Step steps[] = {{u"two", u"two", u"four"},  {u"three", u"three", u"four"},
                          {u"six", u"four", u"six"},  {u"five", u"four", u"five"},
                          {u"one", u"one", u"four"},  {u"seven", u"four", u"seven"}};
    for (const Step& step : steps) {
        MoveTo(step.pen);
        EXPECT_EQ(Shown(), Inverted(step.first, step.last));
    }
    // The answer is set before the release because the release itself opens the menu.
    ChooseFromPopups({kCmdCopy});
    Release(u"seven");
    Pump();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "four five six seven");
    EXPECT_EQ(Shown(), clean_);
}

TEST_F(PenSelectionTest, SelectingAcrossALinkCopiesItsWordsWithoutTheCodes) {
    using testing_support::ChapterLink;
    using testing_support::EndLink;
    Open("linked.qrk", testing_support::PackagedBook({u"see " + ChapterLink(1) + u"the link" + EndLink() + u" here", u"1"}));
    // A Unicode text: the pen takes the letters it passes, from the first to the last.
    QTest::mousePress(View(), Qt::LeftButton, {}, Centre(u"see", 0));
    QTest::mouseMove(View(), Centre(u"here", 3));
    ChooseFromPopups({kCmdCopy});
    QTest::mouseRelease(View(), Qt::LeftButton, {}, Centre(u"here", 3));
    EXPECT_EQ(window_->selectedText().toStdString(), "see the link here");
    Pump();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "see the link here");
}

TEST_F(PenSelectionTest, AClickOnALinkIsFollowedOnlyInsideTheTapBox) {
    using testing_support::ChapterLink;
    using testing_support::EndLink;
    Open("linked.qrk", testing_support::PackagedBook({u"see " + ChapterLink(1) + u"link" + EndLink() + u" here"}));
    struct Case {
        const char* name;
        QPoint lift;  // from the press point
        bool menu;
    };
    const Case cases[] = {
        {"lifted where pressed", {0, 0}, false},
        {"4 right and below", {4, 4}, false},
        {"5 left and above", {-5, -5}, false},
        {"5 right", {5, 0}, true},
        {"5 below", {0, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A click in a Unicode text selects the letter under it.
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(u"here", 1));
        ASSERT_EQ(window_->selectedText().toStdString(), "e");
        const std::size_t menus = Popups().size();
        const QPoint press = Centre(u"link", 2);
        QTest::mousePress(View(), Qt::LeftButton, {}, press);
        QTest::mouseRelease(View(), Qt::LeftButton, {}, press + c.lift);
        EXPECT_EQ(Popups().size() - menus, c.menu ? 1u : 0u);
        EXPECT_EQ(window_->selectedText().toStdString(), c.menu ? "n" : "");
    }
}

TEST_F(PenSelectionTest, AClickBesideTheTextLeavesNoSelectedText) {
    Open("words.txt", kWords);
    QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(u"two"));
    ASSERT_FALSE(window_->selectedText().isEmpty());
    // Halfway across and 20 pixels above the lower edge, well below the single line of text.
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(View()->width() / 2, View()->height() - 20));
    EXPECT_TRUE(window_->selectedText().isEmpty());
    // The one menu is from the click on "two"; the click beside the text adds none.
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Shown(), clean_);
}

// After "--", so that a selection starting with '-' is never taken for an option.
TEST_F(PenSelectionTest, LookUpStartsTheDictionaryWithTheSelectionAsItsOneWord) {
    const std::string out = dir_.File("looked-up.txt");
    // The script writes its argument count and then each argument on its own line, so a split or
    // expanded selection would show in the file.
    const std::string program = dir_.Write("dictionary.sh", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + out + "'\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    settings::DictionaryInfo::Instance() = {program, true};
    // A shell would replace $(id) with that command's output, so the selection must reach the
    // program untouched.
    Open("words.txt", "look -$(id) up\n");
    Press(u"-");
    MoveTo(u")");
    ChooseFromPopups({kCmdLookUp});
    Release(u")");
    ASSERT_EQ(Popups().size(), 1u);
    // Index 6 is the entry that reads "Look up (disabled)" when no dictionary is set.
    EXPECT_EQ(Popups().front()[6], "Look up");
    Pump();
    QElapsedTimer wait;
    wait.start();
    while (!std::filesystem::exists(out) && wait.elapsed() < 5000) Pump(20);
    // The shell creates the file before printf fills it, so its existence alone does not mean that
    // the text is there.
    Pump(100);
    EXPECT_EQ(testing_support::ReadFile(out), "2\n--\n-$(id)\n");
    EXPECT_EQ(Shown(), clean_);
}

}  // namespace

namespace {

// The box of the pixels that differ between two images of the same size.
QRect Changed(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// "Could not allocate memory to load a JPEG file", from gdk-pixbuf's Arabic catalogue: the
// word's first letter is drawn at its right end, its last at its left end.
TEST_F(PenSelectionTest, AClickInAnArabicWordSelectsTheLetterUnderIt) {
    Open("arabic.txt", book_test::Utf16Le(u"تعذّر تحصيص ذاكرة لتحميل ملف JPEG"));
    QImage duringMenu;
    platform::qt::SetPopupHook([&](QMenu& menu) {
        duringMenu = Shown();
        return AnswerPopup(menu);
    });
    const std::u16string_view word = u"ذاكرة";
    const int middle = Centre(word).x();
    for (std::uint32_t unit : {0u, 4u}) {
        SCOPED_TRACE(unit);
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(word, unit));
        EXPECT_EQ(window_->selectedText(), QString(QChar(word[unit])));
        const std::uint32_t at = Offset(word) + unit;
        EXPECT_EQ(duringMenu, Inverted(at, at + 1));
        const QRect inverted = Changed(duringMenu, clean_);
        ASSERT_FALSE(inverted.isEmpty());
        if (unit == 0)
            EXPECT_GT(inverted.left(), middle);
        else
            EXPECT_LT(inverted.right(), middle);
    }
}

}  // namespace
