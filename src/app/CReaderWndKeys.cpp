// The desktop's keys: Ctrl+Q quits, Ctrl+W closes the book, F11 and Escape for full screen,
// Ctrl+plus and Ctrl+minus for the font size, Alt+Left for Last Link, Ctrl+C and Ctrl+D for
// Copy and Add Bookmark, Ctrl+Shift+R to read aloud and Ctrl+Shift+Right and Left for the
// next and previous sentence, Space and Escape to pause and stop while reading; the page keys
// are named in the Go menu. Ctrl+L for Go To, F10 for the menu bar and Tab to the toolbar's
// buttons, so that the keyboard alone reaches every command. Keys that belong to a menu
// item sit on it, so the menu shows them.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/CReaderWnd.h"
#include "layout/FontSizeSteps.h"
#include "platform/Services.h"
#include "resources/CommandIds.h"

namespace app {
namespace {

using namespace resources;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

}  // namespace

void CReaderWnd::BuildDesktopKeys() {
    // On every screen's menu item: only one screen's menus are shown at a time.
    for (QAction* exit : ActionsFor(kCmdExit)) exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    for (QAction* close : ActionsFor(kCmdOk)) close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    // On the menu's item only: a toolbar button may carry the same command.
    const auto onMenuItem = [this](int command, const QList<QKeySequence>& keys) {
        ActionsFor(command).front()->setShortcuts(keys);
    };
    onMenuItem(kCmdLastLink, {QKeySequence(Qt::ALT | Qt::Key_Left)});
    onMenuItem(kCmdFullScreen, {QKeySequence(Qt::Key_F11)});
    onMenuItem(kCmdLargerText, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    onMenuItem(kCmdSmallerText, {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    onMenuItem(kCmdCopy, {QKeySequence::Copy});
    onMenuItem(kCmdAddBookmark, {QKeySequence(Qt::CTRL | Qt::Key_D)});
    onMenuItem(kCmdReadAloud, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)});
    onMenuItem(kCmdNextSentence, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)});
    onMenuItem(kCmdPrevSentence, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)});
    // The page keys are the page view's own (keyPressEvent); the menu only names them.
    const auto named = [this](int command, Qt::Key key) {
        QAction* item = ActionsFor(command).front();
        item->setText(item->text() + '\t' + QKeySequence(key).toString(QKeySequence::NativeText));
    };
    named(kCmdNextPage, Qt::Key_PageDown);
    named(kCmdPrevPage, Qt::Key_PageUp);
    named(kCmdFirstPage, Qt::Key_Home);
    named(kCmdLastPage, Qt::Key_End);
    MakeBarsReachable();
}

void CReaderWnd::MakeBarsReachable() {
    // A toolbar's buttons take no keyboard focus of their own accord.
    for (QAction* action : toolBar_->actions())
        if (QWidget* button = toolBar_->widgetForAction(action)) button->setFocusPolicy(Qt::TabFocus);
    const auto windowKey = [this](const QKeySequence& key, const std::function<void()>& run) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    };
    // The page box's Go To, which the toolbar offers to the mouse only.
    windowKey(QKeySequence(Qt::CTRL | Qt::Key_L), [this] { OnCommand(kCmdPageBox); });
    windowKey(QKeySequence(Qt::Key_F10), [this] {
        for (QAction* menu : menuBar()->actions()) {
            if (!menu->isVisible()) continue;
            menuBar()->setFocus(Qt::ShortcutFocusReason);
            menuBar()->setActiveAction(menu);
            return;
        }
    });
}

void CReaderWnd::OnLargerText() { StepFontSize(true); }
void CReaderWnd::OnSmallerText() { StepFontSize(false); }

// Full screen gives the whole screen to the page: the menu bar, toolbar and status line go
// (Esc or F11 brings them back), and the menus' keys stay with the window.
void CReaderWnd::ShowChrome(bool shown) {
    menuBar()->setVisible(shown);
    statusBar()->setVisible(shown);
    toolBar_->setVisible(shown && !bookListShown_);
    for (QMenu* menu : readingMenus_) {
        if (shown)
            for (QAction* action : menu->actions()) removeAction(action);
        else
            addActions(menu->actions());
    }
}

bool CReaderWnd::HandleDesktopKey(QKeyEvent* event) {
    // While reading aloud, Space pauses and plays and Escape stops, before their other uses.
    if (ReadingAloud() && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Escape)) {
        OnCommand(event->key() == Qt::Key_Space ? kCmdReadAloud : kCmdStopReading);
        return true;
    }
    if (event->key() == Qt::Key_Escape && fullScreenMode_) {
        OnCommand(kCmdFullScreen);
        return true;
    }
    // A key with Ctrl or Alt that no shortcut took is no page turn (Alt+Left with no link
    // to go back to, say).
    return (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
}

void CReaderWnd::StepFontSize(bool larger) {
    const std::optional<std::uint32_t> next = layout::FontSizeStep(Settings().FontSize, larger);
    if (!next) {
        QApplication::beep();
        return;
    }
    Settings().FontSize = *next;
    if (platform::Registry* registry = platform::CurrentServices().registry) Settings().SaveAll(*registry);
    RelayoutAfterSettings(false);
    ShowPage();
}

}  // namespace app
