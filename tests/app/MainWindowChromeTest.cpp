// The reading screen's chrome: the "File" menu and the toolbar, built from the tables, and
// the rule that a command without a handler is present but disabled.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// The menu as lines: "text", "  text" inside a pop-up, "-" for a separator.
std::vector<std::string> Describe(QMenu* menu, const std::string& indent = "") {
    std::vector<std::string> lines;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            lines.push_back(indent + "-");
            continue;
        }
        lines.push_back(indent + action->text().toStdString());
        if (action->menu())
            for (const std::string& line : Describe(action->menu(), indent + "  ")) lines.push_back(line);
    }
    return lines;
}

class MainWindowChromeTest : public AppFixture {};

TEST_F(MainWindowChromeTest, ReadingFileMenuHoldsEveryItemInOrder) {
    StartWindow();
    const std::vector<std::string> expected = {
        "&Open...", "Open &Recent", "  &Clear Menu", "-",
        "Select Book", "Import Word and Note Files...", "Move", "  Contents...", "  Last Link",
        "  Return", "  -", "  Home", "  First Page", "  Last Page", "-", "Annotation...",
        "  Bookmark Management...",
        "  Hilight Management...", "  Note Management...", "Bookmark", "  Add Bookmark...",
        "  Move To Bookmark...", "-", "Find", "  Finding Collections...", "  Find...", "  Find Next",
        "Read Aloud", "  Play/Pause", "  Stop", "  Next Sentence", "  Previous Sentence",
        "Tool", "  Book Information", "  Delete This Book...", "-", "Delete Temp. Unzip File...",
        "Setting...", "-", "About Quirel", "E&xit"};
    EXPECT_EQ(Describe(window_->readingFileMenu()), expected);
    EXPECT_EQ(window_->readingFileMenu()->title().toStdString(), "File");
}

TEST_F(MainWindowChromeTest, BookListMenuHasItsOwnItems) {
    StartWindow();
    const std::vector<std::string> expected = {"&Open...", "Open &Recent", "  &Clear Menu", "-",
                                               "Import Word and Note Files...", "Delete Temp. Unzip File...",
                                               "Setting...", "-", "About Quirel", "E&xit"};
    EXPECT_EQ(Describe(window_->bookListFileMenu()), expected);
}

TEST_F(MainWindowChromeTest, ToolbarHasTwelveButtonsWithTheirToolTips) {
    StartWindow();
    std::vector<std::string> tips;
    for (QAction* action : window_->toolBar()->actions()) {
        QWidget* widget = window_->toolBar()->widgetForAction(action);
        tips.push_back(widget == window_->pageBox() ? window_->pageBox()->toolTip().toStdString()
                                                    : action->toolTip().toStdString());
    }
    const std::vector<std::string> expected = {"Find Next", "Bookmark",  "Full Screen",
                                               "Contents",  "Last Link", "Prev Page", "Pages",
                                               "Next Page", "Auto Scroll", "Read Aloud",
                                               "Click for Page Flip", "Scroll Bar"};
    EXPECT_EQ(tips, expected);
}

TEST_F(MainWindowChromeTest, CommandsWithoutHandlersAreDisabledEverywhere) {
    StartWindow();
    struct Case {
        int command;
        bool enabled;
    };
    const Case cases[] = {
        {kCmdSelectBook, true},      {kCmdAbout, true},         {kCmdExit, true},
        {kCmdFullScreen, true},      {kCmdFirstPage, true},     {kCmdLastPage, true},
        {kCmdClickForPageFlip, true}, {kCmdLastLink, false},    {kCmdReturn, false},
        {kCmdFind, true},            {kCmdFindNext, true},      {kCmdBookmark, true},
        {kCmdAutoScroll, true},      {kCmdScrollBar, true},     {kCmdNoteManagement, true},
        {kCmdBookInformation, false}, {kCmdImportWord, true},    {kCmdContents, false},
        {kCmdPrevPage, true},        {kCmdNextPage, true},
    };
    for (const Case& c : cases) {
        std::vector<QAction*> actions = window_->ActionsFor(c.command);
        ASSERT_FALSE(actions.empty()) << c.command;
        for (QAction* action : actions) EXPECT_EQ(action->isEnabled(), c.enabled) << c.command;
    }
}

TEST_F(MainWindowChromeTest, ClickForPageFlipTogglesUseClickAndItsPressedLook) {
    StartWindow();
    QAction* button = window_->ActionsFor(kCmdClickForPageFlip).front();
    EXPECT_FALSE(button->isChecked());
    button->trigger();
    EXPECT_EQ(settings::ReaderSettings::Instance().UseClick, 1u);
    EXPECT_TRUE(button->isChecked());
    button->trigger();
    EXPECT_EQ(settings::ReaderSettings::Instance().UseClick, 0u);
    EXPECT_FALSE(button->isChecked());
}

TEST_F(MainWindowChromeTest, AboutShowsTheVersionLine) {
    StartWindow();
    QString version;
    platform::qt::SetModalHook([&](QDialog& dialog) {
        if (auto* label = dialog.findChild<QLabel*>("versionLine")) version = label->text();
        return int(QDialog::Accepted);
    });
    window_->OnCommand(kCmdAbout);
    EXPECT_EQ(version.toStdString(), "Quirel V3.5(Build 5063)");
}

}  // namespace
