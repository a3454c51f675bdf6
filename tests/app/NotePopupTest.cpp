// Notes in the real window: a tap on a note reference shows the note in a pop-up by the
// link, the page, the place and the link history staying as they were; Esc or a click
// elsewhere closes it, and a link inside the note is followed.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "app/NotePopup.h"
#include "app/PageView.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "support/EpubWriter.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class NotePopupTest : public AppFixture {
protected:
    void OpenBook() {
        epub_testing::EpubFixture fixture;
        fixture.chapters = {
            {"one.xhtml",
             "<p>Noted<a epub:type=\"noteref\" href=\"#fn\">1</a> words and "
             "<a href=\"two.xhtml#far\">Faraway</a>.</p>"
             "<aside epub:type=\"footnote\" id=\"fn\"><p>Footnote body, see <a href=\"two.xhtml#far\">Goalpost</a>.</p></aside>",
             "One"},
            {"two.xhtml", "<p>Start of two.</p><p id=\"far\">Farplace</p>", "Two"},
        };
        const std::string path = dir_.File("Documents/notes.epub");
        ASSERT_TRUE(epub_testing::WriteEpub(path, fixture));
        Settings().LastFile = path;
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
    }
    void Tap(std::u16string_view word) {
        QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, Centre(word));
    }
    app::NotePopup* Popup() { return qobject_cast<app::NotePopup*>(QApplication::activePopupWidget()); }
    std::uint32_t Chapter() const { return window_->document().currentChapter; }
    bool LastLinkEnabled() { return window_->ActionsFor(kCmdLastLink).front()->isEnabled(); }
};

TEST_F(NotePopupTest, ATapOnANoteReferenceShowsTheNoteAndNothingMoves) {
    OpenBook();
    const std::span<const char16_t> text = window_->session().Text();
    EXPECT_EQ(std::u16string_view(text.data(), text.size()).find(u"Footnote"), std::u16string_view::npos);
    const std::uint32_t place = window_->session().readingOffset();
    Tap(u"1");
    app::NotePopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_NE(popup->text().indexOf("Footnote body"), -1);
    EXPECT_EQ(popup->findChild<QLabel*>("noteText")->font().family(),
              QString::fromStdString(window_->pageLayout().fonts().mainFont.name));
    // By the link: the pop-up's top is within a few lines below the tap.
    const QPoint tap = window_->pageView()->mapToGlobal(Centre(u"1"));
    EXPECT_GT(popup->geometry().top(), tap.y());
    EXPECT_LT(popup->geometry().top(), tap.y() + 100);
    EXPECT_EQ(Chapter(), 0u);
    EXPECT_EQ(window_->session().readingOffset(), place);
    EXPECT_FALSE(LastLinkEnabled());

    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Chapter(), 0u);
    EXPECT_FALSE(LastLinkEnabled());
}

TEST_F(NotePopupTest, AClickElsewhereClosesTheNoteAndDoesNothingElse) {
    OpenBook();
    Tap(u"1");
    ASSERT_NE(Popup(), nullptr);
    const std::int32_t page = window_->pageLayout().currentPage();
    // Through the window, as the desktop delivers a click while a pop-up is open: a link
    // under the click that closes the note is not followed.
    const QPoint at = window_->pageView()->mapTo(window_.get(), Centre(u"Faraway"));
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Chapter(), 0u);
    EXPECT_EQ(window_->pageLayout().currentPage(), page);
    EXPECT_FALSE(LastLinkEnabled());
}

TEST_F(NotePopupTest, ALinkInsideTheNoteIsFollowedAndComesBackWithLastLink) {
    OpenBook();
    Tap(u"1");
    app::NotePopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    auto* label = popup->findChild<QLabel*>("noteText");
    ASSERT_NE(label, nullptr);
    emit label->linkActivated(label->text().section("href=\"", 1).section('"', 0, 0));
    QTest::qWait(0);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Chapter(), 1u);
    ASSERT_TRUE(LastLinkEnabled());
    window_->OnCommand(kCmdLastLink);
    EXPECT_EQ(Chapter(), 0u);
}

}  // namespace
