// The desktop's keys: Ctrl+Q quits, Ctrl+W closes the book, F11 and Escape for full screen,
// Ctrl+plus and Ctrl+minus for the font size, Alt+Left for Last Link, Ctrl+C and Ctrl+D for
// Copy and Add Bookmark; the page keys are named in the Go menu. Keys that belong to a
// menu item sit on it, so the menu shows them.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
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
    // The page keys are the page view's own (keyPressEvent); the menu only names them.
    const auto named = [this](int command, Qt::Key key) {
        QAction* item = ActionsFor(command).front();
        item->setText(item->text() + '\t' + QKeySequence(key).toString(QKeySequence::NativeText));
    };
    named(kCmdNextPage, Qt::Key_PageDown);
    named(kCmdPrevPage, Qt::Key_PageUp);
    named(kCmdFirstPage, Qt::Key_Home);
    named(kCmdLastPage, Qt::Key_End);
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
