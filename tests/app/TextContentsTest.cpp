// A Chinese text novel in the real window: its headings are its Contents, shown with the
// page of each; choosing one goes to its page, and Last Link comes back.

#include <gtest/gtest.h>

#include <QAction>
#include <QTreeWidget>

#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// Three volumes' worth of chapters, each a few pages of real text, in UTF-8.
std::string Novel() {
    const std::string paragraph =
        "　　我认为学习一个计算机系统，就像学习一门新的外语。虽然教程和文档是有帮助的，但你必须自己练习。\n";
    // The three leading bytes are the UTF-8 byte order mark, which tells the encoding and is no
    // part of the first line.
    std::string text = "\xEF\xBB\xBF学习系统\n\n序章\n" + paragraph;
    const char* numbers[] = {"一", "二", "三", "四", "五", "六"};
    for (int chapter = 0; chapter < 6; ++chapter) {
        // A volume heading comes before chapters 0 and 3, with numbers[0] and numbers[1], so there
        // are two volumes of three chapters each.
        if (chapter % 3 == 0) text += std::string("\n第") + numbers[chapter / 3] + "卷\n";
        text += std::string("\n第") + numbers[chapter] + "章 山路\n\n";
        for (int i = 0; i < 40; ++i) text += paragraph;
    }
    // This closing sentence starts like a numbered heading but is plain text; the exact lists
    // expected in the test would show it if it were taken for one.
    return text + "\n第一次读完的人，会发现这本书不难。\n";
}

class TextContentsTest : public AppFixture {
protected:
    void OpenNovel() {
        const std::string path = dir_.File("Documents/novel.txt");
        dir_.Write("Documents/novel.txt", Novel());
        settings::ReaderSettings::Instance().LastFile = path;
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
    }
    // front() needs at least one action for the command.
    bool Enabled(int command) { return window_->ActionsFor(command).front()->isEnabled(); }
    // Counts from 0, unlike the page numbers shown in the Contents tree.
    std::int32_t Page() const { return window_->pageLayout().currentPage(); }
};

TEST_F(TextContentsTest, HeadingsWithTheirPagesAndTheOneChosenIsALink) {
    OpenNovel();
    ASSERT_TRUE(Enabled(kCmdContents));
    std::vector<std::string> topLevel;
    std::vector<std::string> underSecondVolume;
    std::vector<int> pages;
    platform::qt::SetModalHook([&](QDialog& dialog) {
        auto* tree = dialog.findChild<QTreeWidget*>("contentsTree");
        if (!tree) return int(QDialog::Rejected);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) topLevel.push_back(tree->topLevelItem(i)->text(0).toStdString());
        // The preface takes index 0 and the first volume index 1, so index 2 is the second volume,
        // whose children are chapters four to six.
        QTreeWidgetItem* second = tree->topLevelItem(2);
        for (int i = 0; second && i < second->childCount(); ++i) {
            underSecondVolume.push_back(second->child(i)->text(0).toStdString());
            pages.push_back(second->child(i)->text(1).toInt());
        }
        // Child 1 is the fifth chapter; accepting the dialog with it as the current item is what
        // makes the jump.
        tree->setCurrentItem(second->child(1));
        return int(QDialog::Accepted);
    });
    window_->OnCommand(kCmdContents);
    EXPECT_EQ(topLevel, (std::vector<std::string>{"序章", "第一卷", "第二卷"}));
    EXPECT_EQ(underSecondVolume, (std::vector<std::string>{"第四章 山路", "第五章 山路", "第六章 山路"}));
    // Stops the test before pages[0] and pages[1] are read from a list that may be too short.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_LT(pages[0], pages[1]);
    // The tree's number is one more than the layout's: a heading listed on page 9 is on
    // currentPage 8.
    EXPECT_EQ(Page() + 1, pages[1]) << "the heading chosen is on the page shown";
    ASSERT_TRUE(Enabled(kCmdLastLink));
    window_->OnCommand(kCmdLastLink);
    // The jump was made from the page the book opened on, so Last Link has to lead to page 0.
    EXPECT_EQ(Page(), 0);
}

}  // namespace
