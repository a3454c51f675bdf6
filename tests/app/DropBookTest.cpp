// Book files dropped on the window from a file manager, delivered as the desktop delivers
// them: a drag entering the page, then the drop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "app/BookList.h"
#include "app/PageView.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using testing_support::AppFixture;

// Delivers file drops as a pair of synthetic Qt events and checks which book the window then
// holds. Drop sends the drag to whichever screen is showing and sends the drop only if the drag
// was accepted, so false means a refusal at either step. The tests cover replacing an open book,
// opening from the book list, and refusing what cannot be read.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class DropBookTest : public AppFixture {
protected:
    // True when the window took the drag; the drop follows only then, as on the desktop.
    bool Drop(const std::vector<QUrl>& urls) {
        // The events keep a plain pointer to this data and do not own it, so it has to outlive
        // both of them.
        QMimeData data;
        data.setUrls(QList<QUrl>(urls.begin(), urls.end()));
        // The book list and the page are separate widgets, and a real drag would reach the visible
        // one. The cast gives both branches one type.
        QWidget* target = window_->bookListShown() ? static_cast<QWidget*>(window_->bookList())
                                                   : window_->pageView();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so the accepted flag can be read on the next line.
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        Pump();
        return drop.isAccepted();
    }
    static QUrl Local(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }
};

TEST_F(DropBookTest, ADroppedBookReplacesTheOneInHandWhichIsClosedAndSaved) {
    std::string text;
    // Long enough that page 3 exists.
    for (int i = 0; i < 600; ++i) text += "Line " + std::to_string(i) + " of the first book, long enough.\n";
    const std::string first = WriteBook("first.txt", text);
    const std::string second = WriteBook("shelf/Second Book.txt", "The second book.\n");
    Settings().LastFile = first;
    StartWindow();
    window_->GoToPage(3);

    // The web address and the picture, which was never written, come first; the drop has to pass
    // over both and open the third entry.
    ASSERT_TRUE(Drop({QUrl("https://example.invalid/a.txt"), Local(documents_ + "/cover.jpg"),
                      Local(second)}));
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_FALSE(window_->bookListShown());
    EXPECT_EQ(Settings().LastFile, second);
    EXPECT_EQ(window_->windowTitle().toStdString(), "Second Book");

    // Dropping the first book again opens it from its saved state, so page 3 can only come from
    // the save made when it was replaced.
    ASSERT_TRUE(Drop({Local(first)}));
    EXPECT_EQ(window_->pageLayout().currentPage(), 3) << "the first book's place was saved";
}

TEST_F(DropBookTest, ABookDroppedOnTheSelectBookScreenOpens) {
    const std::string book = WriteBook("story.txt", "Once upon a time.\n");
    StartWindow();
    ASSERT_TRUE(window_->bookListShown());
    ASSERT_TRUE(Drop({Local(book)}));
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_EQ(window_->windowTitle().toStdString(), "story");
}

TEST_F(DropBookTest, WhatIsNoReadableBookIsRefusedAndTheBookStays) {
    const std::string book = WriteBook("story.txt", "Once upon a time.\n");
    const std::string picture = WriteBook("cover.jpg", "JFIF");
    Settings().LastFile = book;
    StartWindow();
    // Three kinds of refusal at once: a file that is there but is no book, a path with no file,
    // and a directory.
    EXPECT_FALSE(Drop({Local(picture), Local(documents_ + "/missing.txt"), Local(documents_)}));
    // A drag that carries no files at all is refused as well.
    EXPECT_FALSE(Drop({}));
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Settings().LastFile, book);
}

}  // namespace
