// The Select Book screen's list and its three events.

#include <gtest/gtest.h>

#include <QLabel>

#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>
#include <set>

#include "app/BookList.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using testing_support::AppFixture;
using testing_support::FileExists;

// Runs the book list inside a real window over a folder of small files, checking which files it
// shows, what the Delete key removes and how the chosen folder is kept. Tests write their files
// and settings before starting the window, then read the rows back through a helper that waits for
// the list to finish filling. Deletion and folder choice are driven through the widgets
// themselves, and the results are checked on the disk and in the shared settings.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class BookListTest : public AppFixture {
protected:
    // Pumps events until the filling ends, since rows read earlier could be incomplete. Column 1
    // holds the folder and is empty for a book at the top: "B.PDB" with "deep/er" becomes
    // "deep/er/B.PDB". The set drops the order of the rows, so sorting is not checked.
    std::set<std::string> Listed() {
        while (window_->bookList()->IsFilling()) Pump(10);
        std::set<std::string> names;
        QTreeWidget* view = window_->bookList()->View();
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            names.insert(view->topLevelItem(i)->text(1).isEmpty()
                             ? view->topLevelItem(i)->text(0).toStdString()
                             : (view->topLevelItem(i)->text(1) + "/" + view->topLevelItem(i)->text(0)).toStdString());
        return names;
    }
    // Matches the file name in column 0 only, so the name must be unique across folders.
    void Select(const std::string& name) {
        QTreeWidget* view = window_->bookList()->View();
        auto found = view->findItems(QString::fromStdString(name), Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1);
        view->setCurrentItem(found.front());
    }
};

TEST_F(BookListTest, ListsBooksOfAllFoldersByExtension) {
    // B.PDB shows that case does not matter in an extension; the picture, the name without an
    // extension and the side file must stay out.
    for (const char* name : {"a.txt", "deep/er/B.PDB", "c.prc", "d.zip", "e.qrk", "f.htm", "g.html", "h.jpg",
                             "readme", "deep/notes.qrm"})
        WriteBook(name, "x");
    StartWindow();
    EXPECT_EQ(Listed(), (std::set<std::string>{"a.txt", "deep/er/B.PDB", "c.prc", "d.zip", "e.qrk"}));

    Settings().UseHTML = 1;
    window_->bookList()->Refresh();
    EXPECT_EQ(Listed(), (std::set<std::string>{"a.txt", "deep/er/B.PDB", "c.prc", "d.zip", "e.qrk",
                                               "f.htm", "g.html"}));
}

TEST_F(BookListTest, DeleteKeyAsksThenMovesTheBookAndItsSideFileToTheTrash) {
    std::string book = WriteBook("story.v2.txt", "text");
    std::string side = WriteBook("story.v2.qrm", "notes");
    std::string other = WriteBook("story.qrm", "other notes");
    StartWindow();
    Listed();
    Select("story.v2.txt");

    Answer({QMessageBox::No});
    QTest::keyClick(window_->bookList()->View(), Qt::Key_Delete);
    EXPECT_TRUE(FileExists(book));

    Answer({QMessageBox::Yes});
    QTest::keyClick(window_->bookList()->View(), Qt::Key_Delete);
    EXPECT_FALSE(FileExists(book));
    EXPECT_FALSE(FileExists(side));
    EXPECT_TRUE(FileExists(other));
    const std::string trash = std::getenv("XDG_DATA_HOME") + std::string("/Trash/files/");
    EXPECT_TRUE(FileExists(trash + "story.v2.txt"));
    EXPECT_TRUE(FileExists(trash + "story.v2.qrm"));
    const std::string asked =
        "Delete this Book?\n\nThe book and its bookmarks and notes go to the Trash, from where they can be restored.";
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{asked, asked}));
    EXPECT_TRUE(Listed().empty());
}

TEST_F(BookListTest, AnEmptyListSaysHowBooksComeIntoIt) {
    StartWindow();
    Listed();
    auto* hint = window_->bookList()->findChild<QLabel*>("addBooksHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisibleTo(window_->bookList()));
    EXPECT_TRUE(hint->text().contains("Open..."));
    WriteBook("arrived.txt", "x");
    window_->bookList()->Refresh();
    ASSERT_FALSE(Listed().empty());
    EXPECT_FALSE(hint->isVisibleTo(window_->bookList()));
}

TEST_F(BookListTest, ChangingTheFolderKeepsItAsLastFolder) {
    WriteBook("top.txt", "x");
    WriteBook("shelf/inner.txt", "x");
    StartWindow();
    auto* box = window_->bookList()->findChild<QComboBox*>("folderBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->itemText(0).toStdString(), "All Folders");
    int shelf = box->findText("shelf");
    // Index 0 is "All Folders" and a missing text gives -1, so only a real folder passes.
    ASSERT_GT(shelf, 0);
    box->setCurrentIndex(shelf);
    // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the test
    // sends it itself.
    emit box->activated(shelf);
    EXPECT_EQ(Settings().LastFolder, documents_ + "/shelf");
    EXPECT_EQ(Listed(), (std::set<std::string>{"inner.txt"}));
}

TEST_F(BookListTest, StartsInLastFolder) {
    WriteBook("top.txt", "x");
    WriteBook("shelf/inner.txt", "x");
    Settings().LastFolder = documents_ + "/shelf";
    StartWindow();
    EXPECT_EQ(Listed(), (std::set<std::string>{"inner.txt"}));
}

}  // namespace
