// File > Open... and File > Open Recent, driven through the window's menus as a user would.

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <filesystem>

#include "app/OpenCommands.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// Runs the open commands against the window that StartWindow makes, then reads the outcome from
// the window, its menus and the settings instance both sides share. Modal dialogs are answered by
// a hook, so ChooseInOpenDialog installs its own before it sends the command and puts the plain
// one back afterwards. The recent books are read back from menu actions, told apart by the command
// id each holds as its data. Calling StartWindow again within a test stands for the next run of
// the program.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class OpenBookTest : public AppFixture {
protected:
    // Chooses `path` in the next Open dialog, remembering the folder it started in and
    // its filters.
    void ChooseInOpenDialog(const std::string& path) {
        platform::qt::SetModalHook([this, path](QDialog& dialog) {
            // The hook is handed whichever dialog comes up, so one that is no file dialog leaves
            // the folder and filters of the call before in place.
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                startFolder_ = files->directory().absolutePath().toStdString();
                filters_ = files->nameFilters();
            }
            // The choice has to be set before AnswerDialog answers; an empty path stands for
            // Cancel.
            ChooseFiles({path});
            return AnswerDialog(dialog);
        });
        window_->OnCommand(kCmdOpen);
        platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });
    }
    // Found by object name; both helpers below need the menu to exist.
    static QMenu* RecentMenu(QMenu* fileMenu) { return fileMenu->findChild<QMenu*>("openRecentMenu"); }
    // The texts of the Open Recent menu's books, the Clear item left out.
    static std::vector<std::string> RecentItems(QMenu* fileMenu) {
        std::vector<std::string> items;
        // An action without data reads as 0 and is passed over like Clear, since books have the
        // ids from kCmdRecentFirst up.
        for (QAction* action : RecentMenu(fileMenu)->actions())
            if (action->data().toInt() >= kCmdRecentFirst) items.push_back(action->text().toStdString());
        return items;
    }
    // `index` counts from 0 but the labels from 1, so index 1 is the item "&2 ...". Null when no
    // book stands there.
    static QAction* RecentItem(QMenu* fileMenu, int index) {
        for (QAction* action : RecentMenu(fileMenu)->actions())
            if (action->data().toInt() == kCmdRecentFirst + index) return action;
        return nullptr;
    }

    std::string startFolder_;
    QStringList filters_;
};

TEST_F(OpenBookTest, OpenStartsInTheLastFolderUsedAndOpensTheChosenBook) {
    const std::string first = WriteBook("shelf/first.txt", "The first book.\n");
    const std::string second = WriteBook("shelf/second.txt", "The second book.\n");
    StartWindow();
    for (QMenu* menu : {window_->readingFileMenu(), window_->bookListFileMenu()}) {
        QAction* open = menu->actions().first();
        EXPECT_EQ(open->data().toInt(), kCmdOpen);
        EXPECT_EQ(open->shortcut(), QKeySequence(QKeySequence::Open));
        EXPECT_NE(open->text().toStdString().find("Open..."), std::string::npos);
    }

    ChooseInOpenDialog(first);
    EXPECT_EQ(startFolder_, documents_);
    ASSERT_FALSE(filters_.isEmpty());
    for (const char* pattern : {"*.txt", "*.qrk", "*.zip", "*.prc", "*.html"})
        EXPECT_TRUE(filters_.first().contains(pattern)) << pattern;
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Settings().LastFile, first);

    window_->GoToPage(0);
    ChooseInOpenDialog(second);
    // The folder of the book just opened has taken the place of the documents folder.
    EXPECT_EQ(startFolder_, documents_ + "/shelf");
    EXPECT_EQ(Settings().LastFile, second);

    // Cancelled: the book in hand stays.
    ChooseInOpenDialog("");
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Settings().LastFile, second);
}

TEST_F(OpenBookTest, OpenRecentListsTheBooksOpenedLastFromRunToRunAndClears) {
    const std::string a = WriteBook("a.txt", "Book A.\n");
    const std::string b = WriteBook("b & c.txt", "Book B.\n");
    StartWindow();
    for (const std::string& book : {a, b})
        window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(book));
    // Newest first, so b leads although it was opened second. The "&" in its name is doubled, or
    // the menu would take it for a shortcut mark like the one before the digit.
    EXPECT_EQ(RecentItems(window_->readingFileMenu()),
              (std::vector<std::string>{"&1 " + documents_ + "/b && c.txt", "&2 " + a}));
    EXPECT_EQ(RecentItems(window_->bookListFileMenu()), RecentItems(window_->readingFileMenu()));

    // The next run lists them too; choosing one opens it.
    StartWindow();
    ASSERT_EQ(RecentItems(window_->bookListFileMenu()).size(), 2u);
    RecentItem(window_->bookListFileMenu(), 1)->trigger();
    Pump();
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Settings().LastFile, a);
    // Opening a moved it to the front and b down to index 1, which is the item triggered below.
    EXPECT_EQ(RecentItems(window_->readingFileMenu()).front(), "&1 " + a);

    // A listed book that is gone says so, and the Select Book screen follows.
    std::filesystem::remove(b);
    RecentItem(window_->readingFileMenu(), 1)->trigger();
    Pump();
    EXPECT_EQ(Dialogs().back(), "Cannot open \"" + b + "\".\nThe file does not exist.");
    EXPECT_TRUE(window_->bookListShown());

    QAction* clear = window_->ActionsFor(kCmdClearRecent).front();
    EXPECT_TRUE(clear->isEnabled());
    clear->trigger();
    EXPECT_TRUE(RecentItems(window_->bookListFileMenu()).empty());
    EXPECT_FALSE(clear->isEnabled());
    // A new run shows that the cleared list was stored, not just the menu emptied.
    StartWindow();
    EXPECT_TRUE(RecentItems(window_->bookListFileMenu()).empty());
}

}  // namespace
