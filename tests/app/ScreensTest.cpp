// The first paint's decision, OK/close on each screen, Select Book, full screen and
// activation: how the window moves between the Select Book and the reading screens.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <QSignalSpy>
#include <QTest>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QTreeWidget>

#include "app/BookList.h"
#include "app/PageView.h"
#include "layout/PageLayout.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

// Counts the window's moves into and out of full screen.
class FullScreenWatch : public QObject {
public:
    explicit FullScreenWatch(QWidget* window) { window->installEventFilter(this); }
    std::vector<bool> states;

protected:
    // Qt sends this event after the state has changed, so isFullScreen() gives the new state.
    // Returning false lets the window handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange)
            states.push_back(static_cast<QWidget*>(watched)->isFullScreen());
        return false;
    }
};

// Settings and books are put in place before StartWindow, since the first paint chooses the screen
// from them. After that the tests drive the window with commands, keys and events.
class ScreensTest : public AppFixture {};

// The texts of File > Open Recent's items, as the menu shows them on opening.
QString RecentMenuNames(QWidget& window) {
    QString names;
    for (QMenu* menu : window.findChildren<QMenu*>("openRecentMenu")) {
        emit menu->aboutToShow();
        for (const QAction* item : menu->actions()) names += item->text() + '\n';
    }
    return names;
}

TEST_F(ScreensTest, FirstPaintWithoutLastFileShowsSelectBook) {
    StartWindow();
    EXPECT_TRUE(window_->bookListShown());
    EXPECT_TRUE(window_->bookList()->isVisible());
    EXPECT_FALSE(window_->toolBar()->isVisible());
    EXPECT_EQ(window_->windowTitle().toStdString(), "Quirel");
}

TEST_F(ScreensTest, FirstPaintWithFullScreenAppliesItThenLeavesItForSelectBook) {
    Settings().FullScreen = 1;
    // Built by hand instead of through StartWindow, because the watch must be installed between
    // construction and show() to see the first change of state.
    window_ = std::make_unique<app::CReaderWnd>(QString::fromStdString(documents_));
    FullScreenWatch watch(window_.get());
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    while (window_->firstPaintPending()) Pump(10);
    Pump();
    // The mode is the reader's choice and survives; what is undone for Select Book is only its
    // effect on the window.
    EXPECT_TRUE(window_->fullScreenMode());
    EXPECT_FALSE(window_->appliedFullScreen());
    // Only the first and last states are compared, so further state changes in between do no harm.
    ASSERT_GE(watch.states.size(), 2u);
    EXPECT_TRUE(watch.states.front());
    EXPECT_FALSE(watch.states.back());
}

TEST_F(ScreensTest, FirstPaintWithAMissingLastFileFallsBackToSelectBook) {
    // This path is never written, so the first paint finds a name but no file.
    Settings().LastFile = documents_ + "/gone.txt";
    StartWindow();
    EXPECT_TRUE(window_->bookListShown());
    EXPECT_FALSE(window_->bookLoaded());
    // The name is dropped as well, so the setting no longer points to the missing book.
    EXPECT_EQ(Settings().LastFile, "");
}

TEST_F(ScreensTest, FirstPaintWithLastFileOpensItOnTheReadingScreen) {
    Settings().LastFile = WriteBook("Story.TXT", "Once upon a time\nthe end\n");
    StartWindow();
    EXPECT_FALSE(window_->bookListShown());
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_TRUE(window_->toolBar()->isVisible());
    // The title is the file name without its extension, even when that is in capitals.
    EXPECT_EQ(window_->windowTitle().toStdString(), "Story");
    // The desktop shows it as "Story — Quirel".
    EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), "Quirel");
    EXPECT_EQ(window_->sideFilePath(), documents_ + "/Story.qrm");
    // 16 letters and spaces plus a line break make 17, and "the end" with its break makes 8,
    // together 25.
    EXPECT_EQ(window_->document().textLength, 25u);
    EXPECT_EQ(window_->pageLayout().pageCount(), 1);
}

// The line numbers make each line different, and 600 lines give enough pages to tell first, middle
// and last apart.
std::string LongBook() {
    std::string text;
    for (int i = 0; i < 600; ++i) text += "Line " + std::to_string(i) + " of a long book that needs many pages.\n";
    return text;
}

TEST_F(ScreensTest, FirstAndLastPageCommandsMoveThroughTheBook) {
    Settings().LastFile = WriteBook("long.txt", LongBook());
    StartWindow();
    // A reference to the window's own layout, so the page numbers read below follow each command.
    const layout::PageLayout& layout = window_->pageLayout();
    ASSERT_GT(layout.pageCount(), 3);
    window_->OnCommand(kCmdLastPage);
    EXPECT_EQ(layout.currentPage(), layout.pageCount() - 1);
    // The box shows how far the page is through the book in percent, not its number: 100 on the
    // last page and 0 on the first.
    EXPECT_EQ(window_->pageBox()->text().toStdString(), "100");
    window_->OnCommand(kCmdFirstPage);
    EXPECT_EQ(layout.currentPage(), 0);
    EXPECT_EQ(window_->pageBox()->text().toStdString(), "0");
}

TEST_F(ScreensTest, FullScreenTwiceReturnsToTheSamePageText) {
    Settings().LastFile = WriteBook("long.txt", LongBook());
    StartWindow();
    const layout::PageLayout& layout = window_->pageLayout();
    // A page in the middle, so that a change of page size moves its start.
    window_->GoToPage(layout.pageCount() / 2);
    // The place is kept as a text offset, since a page number means a different place once the
    // page size changes.
    std::uint32_t start = layout.pages().PageStart(layout.currentPage());
    std::int32_t pagesBefore = layout.pageCount();

    window_->OnCommand(kCmdFullScreen);
    // The new window size arrives through the event loop, and the book is laid out again only
    // then.
    Pump(300);
    ASSERT_NE(layout.pageCount(), pagesBefore) << "full screen did not change the page area";
    // A page holds the offsets from its start up to, but not including, its end. The old start may
    // now lie in the middle of a page, so it only has to be somewhere inside.
    EXPECT_LE(layout.pages().PageStart(layout.currentPage()), start);
    EXPECT_GT(layout.pages().PageEnd(layout.currentPage()), start);

    window_->OnCommand(kCmdFullScreen);
    Pump(300);
    EXPECT_EQ(layout.pageCount(), pagesBefore);
    // The exact old start must come back. The start of the full screen page may lie before it, so
    // returning to that could land on an earlier page.
    EXPECT_EQ(layout.pages().PageStart(layout.currentPage()), start);
}

TEST_F(ScreensTest, OkCloseWhileReadingSavesLastFileThenShowsSelectBook) {
    std::string book = WriteBook("a.txt", "text");
    Settings().LastFile = book;
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    QSignalSpy quit(window_.get(), &app::CReaderWnd::quitRequested);
    QTest::keyClick(window_->pageView(), Qt::Key_W, Qt::ControlModifier);
    // With a book open, Ctrl+W closes the book and not the reader.
    EXPECT_EQ(quit.count(), 0);
    EXPECT_TRUE(window_->bookListShown());
    EXPECT_FALSE(window_->bookLoaded());
    EXPECT_EQ(Settings().LastFile, "");
    // The running settings are already cleared, so a second object loads what was stored. It still
    // names the book, which shows that saving came before clearing.
    settings::ReaderSettings saved(documents_);
    saved.Load(*registry_);
    EXPECT_EQ(saved.LastFile, book);
}

TEST_F(ScreensTest, ChoosingABookOpensItAndSelectBookComesBack) {
    WriteBook("shelf/novel.txt", "chapter one");
    StartWindow();
    while (window_->bookList()->IsFilling()) Pump(10);
    QTreeWidget* view = window_->bookList()->View();
    // Only countable once the list has stopped filling, which goes on after the window is shown.
    ASSERT_EQ(view->topLevelItemCount(), 1);
    view->setCurrentItem(view->topLevelItem(0));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Settings().LastFile, documents_ + "/shelf/novel.txt");

    window_->OnCommand(kCmdSelectBook);
    EXPECT_TRUE(window_->bookListShown());
    EXPECT_EQ(Settings().LastFile, "");
    EXPECT_EQ(window_->windowTitle().toStdString(), "Quirel");
}

TEST_F(ScreensTest, ABookThatFailsToLoadEndsOnSelectBook) {
    WriteBook("empty.pdb", "not a database");
    StartWindow();
    // The choice is sent straight to the window, so the test does not depend on the list being
    // filled.
    window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(documents_ + "/empty.pdb"));
    EXPECT_TRUE(window_->bookListShown());
    EXPECT_FALSE(window_->bookLoaded());
}

TEST_F(ScreensTest, DeleteThisBookAsksThenMovesTheBookAndItsSideFileToTheTrash) {
    std::string book = WriteBook("gone.txt", "text");
    std::string side = WriteBook("gone.qrm", "side");
    Settings().LastFile = book;
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    ASSERT_TRUE(RecentMenuNames(*window_).contains("gone.txt"));
    Answer({QMessageBox::No});
    window_->OnCommand(kCmdDeleteThisBook);
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_TRUE(testing_support::FileExists(book));

    Answer({QMessageBox::Yes});
    window_->OnCommand(kCmdDeleteThisBook);
    EXPECT_TRUE(window_->bookListShown());
    EXPECT_FALSE(testing_support::FileExists(book));
    EXPECT_FALSE(testing_support::FileExists(side));
    const std::string trash = std::getenv("XDG_DATA_HOME") + std::string("/Trash/files/");
    EXPECT_EQ(testing_support::ReadFile(trash + "gone.txt"), "text");
    EXPECT_TRUE(testing_support::FileExists(trash + "gone.qrm"));
    EXPECT_FALSE(RecentMenuNames(*window_).contains("gone.txt"));
    const std::string asked =
        "Delete this Book?\n\nThe book and its bookmarks and notes go to the Trash, from where they can be restored.";
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{asked, asked}));
}

TEST_F(ScreensTest, ABookMovedAwayByAnotherProgramLeavesOpenRecent) {
    const std::string book = WriteBook("moved.txt", "text");
    Settings().LastFile = book;
    StartWindow();
    ASSERT_TRUE(RecentMenuNames(*window_).contains("moved.txt"));
    std::rename(book.c_str(), (book + ".elsewhere").c_str());
    EXPECT_FALSE(RecentMenuNames(*window_).contains("moved.txt"));
}

TEST_F(ScreensTest, OkCloseOnSelectBookEndsTheReader) {
    StartWindow();
    QSignalSpy quit(window_.get(), &app::CReaderWnd::quitRequested);
    QTest::keyClick(window_->bookList()->View(), Qt::Key_W, Qt::ControlModifier);
    ASSERT_EQ(quit.count(), 1);
    // The first argument of the first signal is the exit code.
    EXPECT_EQ(quit.front().front().toInt(), 0);
}

TEST_F(ScreensTest, ExitAndTheCloseButtonEndTheReaderOnce) {
    StartWindow();
    QSignalSpy quit(window_.get(), &app::CReaderWnd::quitRequested);
    window_->OnCommand(kCmdExit);
    // Exit has already asked to quit, so closing the window afterwards must not ask again.
    window_->close();
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(ScreensTest, ShutdownOnSelectBookSavesAnEmptyLastFileAndTheFolder) {
    // The missing file leads to Select Book and empties LastFile, which is the value the shutdown
    // then has to store.
    Settings().LastFile = documents_ + "/gone.txt";
    StartWindow();
    Settings().LastFolder = documents_;
    Settings().UseClick = 1;
    window_->Shutdown();
    settings::ReaderSettings loaded(documents_);
    // A value that is not empty beforehand shows that Load found a stored empty name; otherwise
    // the text would remain.
    loaded.LastFile = "unchanged.txt";
    loaded.Load(*registry_);
    EXPECT_EQ(loaded.LastFile, "");
    EXPECT_EQ(loaded.LastFolder, documents_);
    EXPECT_EQ(loaded.UseClick, 1u);
}

TEST_F(ScreensTest, FullScreenCommandTogglesAndDeactivationLeavesIt) {
    StartWindow();
    // Leaves Select Book without opening a book, since full screen is not applied over that
    // screen.
    window_->ShowBookList(false, false);
    window_->OnCommand(kCmdFullScreen);
    EXPECT_TRUE(window_->fullScreenMode());
    EXPECT_TRUE(window_->appliedFullScreen());
    EXPECT_TRUE(window_->isFullScreen());

    QEvent deactivate(QEvent::ActivationChange);
    // ActivationChange does not say which way the activation went, so the active window is changed
    // before the event is sent by hand.
    QApplication::setActiveWindow(nullptr);
    QApplication::sendEvent(window_.get(), &deactivate);
    // Losing activation takes the window out of full screen but keeps the mode, which is how the
    // next activation knows to apply it again.
    EXPECT_TRUE(window_->fullScreenMode());
    EXPECT_FALSE(window_->appliedFullScreen());

    QApplication::setActiveWindow(window_.get());
    QEvent activate(QEvent::ActivationChange);
    QApplication::sendEvent(window_.get(), &activate);
    EXPECT_TRUE(window_->appliedFullScreen());

    window_->OnCommand(kCmdFullScreen);
    EXPECT_FALSE(window_->fullScreenMode());
    EXPECT_FALSE(window_->appliedFullScreen());
}

TEST_F(ScreensTest, ActivationDoesNotApplyFullScreenOverSelectBook) {
    Settings().FullScreen = 1;
    StartWindow();
    ASSERT_TRUE(window_->bookListShown());
    QApplication::setActiveWindow(window_.get());
    QEvent activate(QEvent::ActivationChange);
    QApplication::sendEvent(window_.get(), &activate);
    // The setting asks for full screen and the window is active, yet the open Select Book screen
    // holds it back.
    EXPECT_FALSE(window_->appliedFullScreen());
}

TEST_F(ScreensTest, KeysOnSelectBookMoveInTheList) {
    WriteBook("a.txt", "a");
    WriteBook("b.txt", "b");
    StartWindow();
    QTreeWidget* view = window_->bookList()->View();
    while (window_->bookList()->IsFilling()) Pump(10);
    // Sorting by name puts "a.txt" first whatever order the files were found in.
    view->sortItems(0, Qt::AscendingOrder);
    view->setCurrentItem(view->topLevelItem(0));
    // The key goes to the window and not to the list, so the window has to pass it on for the
    // current item to move.
    QTest::keyClick(window_.get(), Qt::Key_Down);
    EXPECT_EQ(view->currentItem()->text(0).toStdString(), "b.txt");
}

}  // namespace
