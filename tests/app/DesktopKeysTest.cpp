// The desktop's keys on the real window, typed as a user types them.

#include <gtest/gtest.h>

#include <QToolBar>

#include <QStatusBar>

#include <QMenuBar>

#include <QAction>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>

#include "app/BookList.h"
#include "app/PageView.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// Types keys into a running window, on the page view or the book list, and reads the outcome from
// signals, screen state, settings and text offsets. Each test starts from StartOnBook, which names
// a freshly written book in the settings before the window starts and stops the test if it did not
// load. Type sends one key and then pumps the event loop, so the checks after it see the finished
// result. The settings are a single instance shared with the window.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

// The book has to be long enough for the tests to go to page 10 and still have a page after it at
// the larger font.
std::string LongBook() {
    std::string text;
    for (int i = 0; i < 800; ++i) text += "Line " + std::to_string(i) + " of a book that fills many pages.\n";
    return text;
}

class DesktopKeysTest : public AppFixture {
protected:
    void StartOnBook() {
        Settings().LastFile = WriteBook("long.txt", LongBook());
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
    }
    void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window_->pageView(), static_cast<Qt::Key>(key), modifiers);
        Pump();
    }
    // Compares places by text offset, because page numbers shift when the font or the window size
    // changes.
    std::uint32_t PageStart() const {
        const layout::PageLayout& layout = window_->pageLayout();
        return layout.pages().PageStart(layout.currentPage());
    }
};

TEST_F(DesktopKeysTest, CtrlQQuitsFromEitherScreenAndTheMenusShowIt) {
    StartOnBook();
    for (QAction* exit : window_->ActionsFor(kCmdExit))
        EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QSignalSpy quit(window_.get(), &app::CReaderWnd::quitRequested);
    Type(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quit.count(), 1);
    EXPECT_TRUE(window_->bookLoaded()) << "Exit leaves the book to the shutdown, which saves it";

    StartWindow();
    window_->OnCommand(kCmdSelectBook);
    ASSERT_TRUE(window_->bookListShown());
    // A signal spy stays bound to the object it was built on, so the window started second gets
    // its own.
    QSignalSpy quitFromList(window_.get(), &app::CReaderWnd::quitRequested);
    QTest::keyClick(window_->bookList()->View(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quitFromList.count(), 1);
}

TEST_F(DesktopKeysTest, F11TogglesFullScreenAndEscapeLeavesIt) {
    StartOnBook();
    // On View > Full Screen, which shows it; the toolbar's button carries no key of its own.
    EXPECT_EQ(window_->ActionsFor(kCmdFullScreen).front()->shortcut(), QKeySequence(Qt::Key_F11));
    Type(Qt::Key_F11);
    EXPECT_TRUE(window_->fullScreenMode());
    EXPECT_TRUE(window_->appliedFullScreen());
    // The page has the whole screen; the menus' keys still work.
    EXPECT_FALSE(window_->menuBar()->isVisible());
    EXPECT_FALSE(window_->toolBar()->isVisible());
    EXPECT_FALSE(window_->statusBar()->isVisible());
    Type(Qt::Key_F11);
    EXPECT_FALSE(window_->appliedFullScreen());
    EXPECT_TRUE(window_->menuBar()->isVisible());
    EXPECT_TRUE(window_->toolBar()->isVisible());
    Type(Qt::Key_F11);
    const std::uint32_t start = PageStart();
    Type(Qt::Key_Escape);
    EXPECT_FALSE(window_->fullScreenMode());
    EXPECT_FALSE(window_->appliedFullScreen());
    Type(Qt::Key_Escape);  // nothing to leave: no page turns either
    EXPECT_FALSE(window_->fullScreenMode());
    EXPECT_EQ(PageStart(), start);
}

TEST_F(DesktopKeysTest, FullScreenStaysWhileOneOfTheReadersOwnDialogsIsActive) {
    StartOnBook();
    Type(Qt::Key_F11);
    ASSERT_TRUE(window_->appliedFullScreen());
    // Parented to the window, so it counts as the reader's own dialog.
    QDialog dialog(window_.get());
    dialog.show();
    dialog.activateWindow();
    // Activation arrives asynchronously; without this wait the check below could run while the
    // main window was still the active one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Pump();
    EXPECT_TRUE(window_->appliedFullScreen());
    dialog.close();
    window_->activateWindow();
    Pump();
    EXPECT_TRUE(window_->appliedFullScreen());
}

TEST_F(DesktopKeysTest, CtrlPlusAndMinusChangeTheFontSizeKeepingTheText) {
    Settings().FontSize = 1;
    StartOnBook();
    window_->GoToPage(10);
    const std::uint32_t start = PageStart();
    const int pages = window_->pageLayout().pageCount();
    Type(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Settings().FontSize, 2u);
    EXPECT_GT(window_->pageLayout().pageCount(), pages);
    EXPECT_LE(PageStart(), start);
    // Together with the line above: the old start lies inside the page now shown. If it was 5000,
    // a page from 4800 up to a next page at 5200 passes.
    EXPECT_GT(window_->pageLayout().pages().PageStart(window_->pageLayout().currentPage() + 1), start);
    Type(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Settings().FontSize, 1u);
    EXPECT_EQ(window_->pageLayout().pageCount(), pages);
    // The larger page may have begun before `start`, and going on from that earlier offset could
    // land a page too early, so the place read must survive both changes.
    EXPECT_EQ(PageStart(), start) << "back to the same page";
    // A second settings object filled from the registry shows that the size was stored, not just
    // held in the shared instance.
    settings::ReaderSettings saved(documents_);
    saved.Load(*registry_);
    EXPECT_EQ(saved.FontSize, 1u);
}

TEST_F(DesktopKeysTest, AltLeftIsLastLinkAndNeverTurnsAPage) {
    StartOnBook();
    EXPECT_EQ(window_->ActionsFor(kCmdLastLink).front()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
    // Page 3 has a page before it, so a Left taken as a page turn would show up as page 2.
    window_->GoToPage(3);
    Type(Qt::Key_Left, Qt::AltModifier);  // no link followed: nothing to go back to
    EXPECT_EQ(window_->pageLayout().currentPage(), 3);
}

TEST_F(DesktopKeysTest, TheKeyboardAloneReachesTheToolbarAndTheMenuBar) {
    StartOnBook();
    QToolBar* bar = window_->toolBar();
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) continue;
        EXPECT_TRUE(bar->widgetForAction(action)->focusPolicy() & Qt::TabFocus) << action->toolTip().toStdString();
    }
    // Space on a toolbar button is a click; Space or Enter on the page box asks where to go.
    QWidget* autoScroll = bar->widgetForAction(window_->ActionsFor(kCmdAutoScroll).back());
    autoScroll->setFocus();
    QTest::keyClick(autoScroll, Qt::Key_Space);
    EXPECT_TRUE(window_->autoScrollOn());
    QTest::keyClick(window_->pageBox(), Qt::Key_Return);
    Type(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"goToDialog", "goToDialog"}));
    Type(Qt::Key_F10);
    EXPECT_EQ(window_->menuBar()->activeAction(), window_->readingFileMenu()->menuAction());
}

}  // namespace
