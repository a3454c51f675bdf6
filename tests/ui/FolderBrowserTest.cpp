// The folder browser over a folder tree made for the test: the lazy, sorted, folders-only
// listing, the paths it builds, and the rule that only a click chooses a folder.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "support/TempDir.h"
#include "ui/FolderBrowserDialog.h"

namespace {

namespace fs = std::filesystem;
using ui::FolderBrowserDialog;

// Reads what the tree holds at the moment and expands nothing, so a folder not yet opened gives an
// empty list.
QStringList Children(const QTreeWidgetItem* item) {
    QStringList names;
    for (int i = 0; i < item->childCount(); ++i) names << item->child(i)->text(0);
    return names;
}

// A missing name is recorded as a failure and the parent is returned, so callers can go on without
// a null check.
QTreeWidgetItem* Child(QTreeWidgetItem* item, const QString& name) {
    for (int i = 0; i < item->childCount(); ++i) {
        if (item->child(i)->text(0) == name) return item->child(i);
    }
    ADD_FAILURE() << "no folder " << name.toStdString();
    return item;
}

class FolderBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = dir_.File("disk");
        // Parent folders are created along the way, so "Books" needs no entry. Upper and lower
        // case are mixed to test the sorting, and the files written next must not show up in the
        // tree.
        for (const char* folder : {"Books/Novels", "Books/poems", "archive", "Alpha", ".hidden"})
            fs::create_directories(root_ + "/" + folder);
        dir_.Write("disk/zeta.txt", "a file");
        dir_.Write("disk/Alpha/readme.txt", "only files in here");
        dir_.Write("disk/Books/list.txt", "a file beside the folders");
        // The constructor already lists the folders under the root, so the tree on disk has to be
        // complete before this point.
        browser_ = std::make_unique<FolderBrowserDialog>(nullptr, root_);
        browser_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(browser_.get()));
    }

    QTreeWidgetItem* Root() const { return browser_->Tree()->topLevelItem(0); }
    void ClickItem(QTreeWidgetItem* item) {
        QTreeWidget* tree = browser_->Tree();
        // An item outside the visible part has no place in the viewport to click on, so it is
        // scrolled into view before its rectangle is taken.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
    }

    // Declared first and therefore destroyed last: the browser is gone before the directory it
    // shows.
    testing_support::TempDir dir_;
    std::string root_;
    std::unique_ptr<FolderBrowserDialog> browser_;
};

TEST_F(FolderBrowserTest, StartsAtTheRootExpandedWithItsFoldersOnlySortedByName) {
    EXPECT_EQ(browser_->findChild<QLabel*>("prompt")->text(), "Select Folder");
    ASSERT_EQ(browser_->Tree()->topLevelItemCount(), 1);
    EXPECT_EQ(Root()->text(0).toStdString(), root_);
    EXPECT_TRUE(Root()->isExpanded());
    // Case is ignored in the order. A comparison by character code would put "Books" before
    // "archive". The hidden folder is listed, "zeta.txt" is not.
    EXPECT_EQ(Children(Root()), (QStringList{".hidden", "Alpha", "archive", "Books"}));
    EXPECT_EQ(browser_->resultPath(), "");
}

TEST_F(FolderBrowserTest, OnlyFoldersWithSubfoldersCanBeExpanded) {
    using Policy = QTreeWidgetItem::ChildIndicatorPolicy;
    // The indicator is set although the item has no children yet; it tells the user that there is
    // something to open before the subfolders are listed.
    EXPECT_EQ(Child(Root(), "Books")->childIndicatorPolicy(), Policy::ShowIndicator);
    // "Alpha" contains a file but no folder, so it counts as having nothing to expand, just like
    // the empty "archive".
    EXPECT_EQ(Child(Root(), "Alpha")->childIndicatorPolicy(),
              Policy::DontShowIndicatorWhenChildless);
    EXPECT_EQ(Child(Root(), "archive")->childIndicatorPolicy(),
              Policy::DontShowIndicatorWhenChildless);
    EXPECT_EQ(Child(Root(), "Books")->childCount(), 0) << "listed before it was expanded";
}

TEST_F(FolderBrowserTest, EachExpandListsTheSubfoldersAsTheyAreThen) {
    QTreeWidgetItem* books = Child(Root(), "Books");
    books->setExpanded(true);
    EXPECT_EQ(Children(books), (QStringList{"Novels", "poems"}));
    books->setExpanded(false);
    // Collapsing drops the children, which forces the next expansion to read the disk again. Child
    // items obtained before a collapse must not be kept.
    EXPECT_EQ(books->childCount(), 0);
    fs::create_directories(root_ + "/Books/Essays");
    // This removes a single empty folder; "poems" has no content, so it succeeds.
    fs::remove(root_ + "/Books/poems");
    books->setExpanded(true);
    EXPECT_EQ(Children(books), (QStringList{"Essays", "Novels"}));
}

TEST_F(FolderBrowserTest, AClickedFolderGivesItsFullPathEndingWithASlash) {
    QTreeWidgetItem* books = Child(Root(), "Books");
    books->setExpanded(true);
    ClickItem(Child(books, "Novels"));
    EXPECT_EQ(browser_->resultPath(), root_ + "/Books/Novels/");
    // The root can be chosen like the other folders and gets the closing slash too.
    ClickItem(Root());
    EXPECT_EQ(browser_->resultPath(), root_ + "/");
}

TEST_F(FolderBrowserTest, TheSystemRootIsASingleSlash) {
    // Without a second argument the browser starts at the root of the machine's own file system.
    // It is not shown here, so the listing must come from the constructor.
    FolderBrowserDialog browser(nullptr);
    QTreeWidgetItem* root = browser.Tree()->topLevelItem(0);
    EXPECT_EQ(root->text(0), "/");
    EXPECT_EQ(FolderBrowserDialog::BuildItemPath(root), "/");
    ASSERT_GT(root->childCount(), 0);
    QTreeWidgetItem* first = root->child(0);
    // The root already ends with a slash, so the path of its child must not begin with two.
    EXPECT_EQ(FolderBrowserDialog::BuildItemPath(first), "/" + first->text(0).toStdString() + "/");
}

TEST_F(FolderBrowserTest, TheKeyboardAloneChoosesNothing) {
    QTreeWidget* tree = browser_->Tree();
    tree->setFocus();
    tree->setCurrentItem(Root());
    // Moves from the root to its first folder. The current item changes, but the result stays
    // empty.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_NE(tree->currentItem(), Root());
    EXPECT_EQ(browser_->resultPath(), "");

    ClickItem(Child(Root(), "Alpha"));
    ASSERT_EQ(browser_->resultPath(), root_ + "/Alpha/");
    // "archive" follows "Alpha" in the list. The highlight moves there while the result keeps the
    // folder that was clicked last.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentItem(), Child(Root(), "archive"));
    EXPECT_EQ(browser_->resultPath(), root_ + "/Alpha/");
}

TEST_F(FolderBrowserTest, AFolderNameThatIsNotUtf8StillLeadsToItsFolder) {
    // These bytes are not valid UTF-8, so the text shown in the tree cannot be turned back into
    // the name on disk. The path has to come from the original bytes.
    const std::string name = "Old\xE9\xF1";  // Latin-1 bytes
    // Created after the root was listed; expanding "archive" still finds it because the subfolders
    // are read at that time.
    fs::create_directories(root_ + "/archive/" + name);
    QTreeWidgetItem* archive = Child(Root(), "archive");
    archive->setExpanded(true);
    ASSERT_EQ(archive->childCount(), 1);
    ClickItem(archive->child(0));
    EXPECT_EQ(browser_->resultPath(), root_ + "/archive/" + name + "/");
    EXPECT_TRUE(fs::is_directory(browser_->resultPath()));
}

}  // namespace
