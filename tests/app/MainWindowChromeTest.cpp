// The reading screen's chrome: the menu bar and the toolbar, built from the tables, and
// the rule that a command without a handler is present but disabled.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// The menu as lines: "text", "  text" inside a pop-up, "-" for a separator.
std::vector<std::string> Describe(QMenu* menu, const std::string& indent = "") {
    // Goes through the menu depth first: a pop-up gives its own text, then its items two spaces
    // further in. "Open &Recent" is thus followed by "  &Clear Menu". The ampersands that mark
    // shortcut letters stay in the text, so the expected lists carry them too.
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

// Adds nothing to AppFixture; TEST_F takes the suite's name from the class.
class MainWindowChromeTest : public AppFixture {};

// The menu bar's menus that are shown, each as "Title" and its items below it, with the
// keys the items show.
std::vector<std::string> MenuBar(QMainWindow& window) {
    std::vector<std::string> lines;
    for (QAction* top : window.menuBar()->actions()) {
        if (!top->isVisible() || !top->menu()) continue;
        lines.push_back(top->text().toStdString());
        for (const std::string& line : Describe(top->menu(), "  "))
            if (!line.starts_with("    &1 ") && line != "    -") lines.push_back(line);  // recent books
    }
    return lines;
}

TEST_F(MainWindowChromeTest, TheReadingScreensMenusAreWhereTheDesktopHasThem) {
    settings::ReaderSettings::Instance().LastFile = WriteBook("menus.txt", "A book for the menus.\n");
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    const std::vector<std::string> expected = {
        "File", "  &Open...", "  Open &Recent", "    &Clear Menu", "  -", "  Select Book",
        "  Import Word and Note Files...", "  -", "  Book Information", "  Delete This Book...",
        "  Delete Temp. Unzip File...", "  -", "  &Close", "  E&xit",
        "&Edit", "  Copy", "  -", "  Find...", "  Find Next", "  Finding Collections...", "  -", "  Setting...",
        "&View", "  Full Screen", "  -", "  Larger Text", "  Smaller Text", "  -", "  Scroll Bar",
        "  Click for Page Flip", "  Auto Scroll",
        "&Go", "  Next Page\tPgDown", "  Previous Page\tPgUp", "  First Page\tHome", "  Last Page\tEnd",
        "  Home", "  -", "  Contents...", "  Last Link", "  Return",
        "&Bookmarks", "  Add Bookmark...", "  Move To Bookmark...", "  -", "  Bookmark Management...",
        "  Hilight Management...", "  Note Management...",
        "Read Aloud", "  Play/Pause", "  Stop", "  -", "  Next Sentence", "  Previous Sentence",
        "&Help", "  About Quirel"};
    EXPECT_EQ(MenuBar(*window_), expected);
    // The desktop's keys sit on the items, so that the menus show them.
    const struct {
        int command;
        QKeySequence key;
    } keys[] = {{kCmdOk, QKeySequence(Qt::CTRL | Qt::Key_W)},      {kCmdExit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
                {kCmdLargerText, QKeySequence(Qt::CTRL | Qt::Key_Plus)}, {kCmdSmallerText, QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                {kCmdFullScreen, QKeySequence(Qt::Key_F11)},        {kCmdContents, QKeySequence(Qt::CTRL | Qt::Key_T)},
                {kCmdFind, QKeySequence::Find},                     {kCmdLastLink, QKeySequence(Qt::ALT | Qt::Key_Left)},
                {kCmdReadAloud, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
                {kCmdNextSentence, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)},
                {kCmdPrevSentence, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)}};
    for (const auto& k : keys) EXPECT_EQ(window_->ActionsFor(k.command).front()->shortcut(), k.key) << k.command;
}

TEST_F(MainWindowChromeTest, TheSelectBookScreenHasItsOwnMenus) {
    StartWindow();
    ASSERT_TRUE(window_->bookListShown());
    const std::vector<std::string> expected = {
        "File", "  &Open...", "  Open &Recent", "    &Clear Menu", "  -", "  Import Word and Note Files...",
        "  Delete Temp. Unzip File...", "  -", "  &Close", "  E&xit",
        "&Edit", "  Setting...", "&Help", "  About Quirel"};
    EXPECT_EQ(MenuBar(*window_), expected);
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
    // The state expected with no book set up by the test. A false row need not mean that the
    // command has no handler: Last Link and Return are enabled once there is a link history to
    // walk, and here no link has been followed.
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
        // Without this check a command that is on no menu or toolbar would pass, as the loop below
        // would have nothing to compare.
        ASSERT_FALSE(actions.empty()) << c.command;
        for (QAction* action : actions) EXPECT_EQ(action->isEnabled(), c.enabled) << c.command;
    }
}

TEST_F(MainWindowChromeTest, ClickForPageFlipTogglesUseClickAndItsPressedLook) {
    StartWindow();
    // The File menu has no such item, so the first action is the toolbar button's.
    QAction* button = window_->ActionsFor(kCmdClickForPageFlip).front();
    EXPECT_FALSE(button->isChecked());
    button->trigger();
    EXPECT_EQ(settings::ReaderSettings::Instance().UseClick, 1u);
    EXPECT_TRUE(button->isChecked());
    // The second trigger shows that the command toggles, and does not merely set, both the value
    // and the pressed look.
    button->trigger();
    EXPECT_EQ(settings::ReaderSettings::Instance().UseClick, 0u);
    EXPECT_FALSE(button->isChecked());
}

TEST_F(MainWindowChromeTest, AboutShowsTheVersionLine) {
    StartWindow();
    QString version;
    // The label can be read only while the dialog is up, so the hook copies its text out and then
    // ends the dialog at once. If there is no label of that name, version stays empty and the
    // comparison below fails.
    platform::qt::SetModalHook([&](QDialog& dialog) {
        if (auto* label = dialog.findChild<QLabel*>("versionLine")) version = label->text();
        return int(QDialog::Accepted);
    });
    window_->OnCommand(kCmdAbout);
    EXPECT_EQ(version.toStdString(), "Quirel V3.5(Build 5063)");
}

}  // namespace
