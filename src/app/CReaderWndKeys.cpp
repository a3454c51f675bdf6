// The desktop's keys: Ctrl+Q quits, Ctrl+W closes the book, F11 and Escape for full screen,
// Ctrl+plus and Ctrl+minus for the font size, Alt+Left for Last Link, Ctrl+Shift+R to read
// aloud and Ctrl+Shift+Right and Left for the next and previous sentence. Keys that belong to a
// menu item sit on it, so the menu shows them.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "app/CReaderWnd.h"
#include "layout/FontSizeSteps.h"
#include "platform/Services.h"
#include "resources/CommandIds.h"

namespace app {
namespace {

using namespace resources;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

}  // namespace

void CReaderWnd::AddWindowKey(const QList<QKeySequence>& keys, const std::function<void()>& run) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, run);
    addAction(action);
}

void CReaderWnd::BuildDesktopKeys() {
    for (QAction* exit : ActionsFor(kCmdExit)) exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // On the menu's item only: the toolbar button carries the same command.
    ActionsFor(kCmdLastLink).front()->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    for (QAction* fullScreen : ActionsFor(kCmdFullScreen)) fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    AddWindowKey({QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] { OnCommand(kCmdOk); });
    ActionsFor(kCmdReadAloud).front()->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    ActionsFor(kCmdNextSentence).front()->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right));
    ActionsFor(kCmdPrevSentence).front()->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left));
    AddWindowKey({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                 [this] { StepFontSize(true); });
    AddWindowKey({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { StepFontSize(false); });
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
