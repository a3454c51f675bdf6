/*
 * Shows one note of a NoteSession in an ink editor and passes the edited text back to the session.
 * Menu and tool bar actions carry command ids that meet in OnCommand. Step and accept hand the
 * editor's text and its modified flag to the session, whereas reject and DeleteNote end the window
 * without saving. All endings pass through Finish, which lets the first one through and emits
 * ended() once.
 */
#include "ui/CNoteDlg.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/Services.h"
#include "resources/CommandIds.h"
#include "resources/NoteWindowTable.h"
#include "resources/StringTable.h"
#include "resources/AnnotationDialogTexts.h"
#include "ui/DialogLook.h"
#include "ui/UiText.h"
#include "ui/InkEditor.h"
#include "resources/ShowMessage.h"

namespace ui {
namespace {

using namespace resources;

// The length is passed because a string_view need not end in a zero.
QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

CNoteDlg::CNoteDlg(QWidget* owner, annotations::NoteSession session)
    : QDialog(owner), session_(std::move(session)) {
    setObjectName("noteWindow");
    setWindowTitle(UiText(resources::kNoteCaption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both builders must run before the layout takes their widgets and before tools_ is used
    // below.
    BuildMenu();
    BuildToolBar();
    layout->setMenuBar(menuBar_);
    layout->addWidget(toolBar_);
    editor_ = new InkEditor(this);
    layout->addWidget(editor_, 1);
    auto* done = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    done->setObjectName("done");
    done->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    connect(done, &QDialogButtonBox::accepted, this, &CNoteDlg::accept);
    layout->addWidget(done);
    ApplyDialogLook(*this);
    editor_->SetTextForm(QString::fromStdU16String(session_.content()));
    if (session_.isNew()) {
        // The tool bar table must hold both ids: operator[] on an absent one would insert a null
        // action, and the call would go through it.
        tools_[kCmdNotePrev]->setEnabled(false);
        tools_[kCmdNoteNext]->setEnabled(false);
    }
    editor_->setFocus();
    editor_->moveCursor(QTextCursor::Start);
}

void CNoteDlg::BuildMenu() {
    menuBar_ = new QMenuBar(this);
    editMenu_ = menuBar_->addMenu(Text(LoadString(kStrEdit)));
    editMenu_->setObjectName("editMenu");
    for (const MenuItem& item : NoteEditMenu()) {
        if (item.kind == MenuItem::Separator) {
            editMenu_->addSeparator();
            continue;
        }
        QAction* action = editMenu_->addAction(Text(item.text));
        action->setData(item.command);
        // Copied so that the lambda holds the id itself and not a reference to the loop's item.
        const int command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    }
}

void CNoteDlg::BuildToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName("noteToolBar");
    toolBar_->setIconSize(QSize(16, 16));
    for (const NoteToolButton& button : NoteToolbar()) {
        QAction* action = toolBar_->addAction(QIcon(button.icon), Text(button.toolTip));
        action->setToolTip(Text(button.toolTip));
        action->setData(button.command);
        const int command = button.command;
        connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
        // Keyed by command, so ToolAction can find a button; if an id came twice, the later action
        // would be the one found.
        tools_[command] = action;
    }
}

QAction* CNoteDlg::ToolAction(int id) const {
    auto it = tools_.find(id);
    return it == tools_.end() ? nullptr : it->second;
}

void CNoteDlg::OnCommand(int id) {
    switch (id) {
        case kCmdUndo: editor_->undo(); break;
        case kCmdRedo: editor_->redo(); break;
        case kCmdEditCut: editor_->cut(); break;
        case kCmdEditCopy: editor_->copy(); break;
        case kCmdEditPaste: editor_->paste(); break;
        case kCmdNotePrev: Step(-1); break;
        case kCmdNoteNext: Step(+1); break;
        case kCmdDeleteThisNote: DeleteNote(); break;
        default: break;
    }
}

// Moving on keeps what was written: the note shown is saved first, as Done would.
void CNoteDlg::Step(int direction) {
    // Text and flag are read before the session moves, since the editor is refilled with the other
    // note afterwards.
    const std::u16string text = editor_->TextForm().toStdU16String();
    const bool modified = editor_->IsModified();
    if (!session_.Step(direction, text, modified)) {
        // The window stays on this note. Clearing the mark on an edited, existing note keeps a
        // later save from being told of the same edits again.
        if (modified && !session_.isNew()) editor_->MarkSaved();
        QApplication::beep();
        return;
    }
    editor_->SetTextForm(QString::fromStdU16String(session_.content()));
    editor_->moveCursor(QTextCursor::Start);
}

void CNoteDlg::DeleteNote() {
    if (session_.isNew()) return;
    const auto answer = resources::ShowMessage(kStrDeleteThisNote, platform::MessageIcon::Question,
                                              platform::MessageButtons::YesNo);
    if (answer != platform::MessageAnswer::Yes) return;
    session_.Delete();
    // Ends as rejected and does not go through accept, which would hand the deleted note's text to
    // the session again.
    Finish(QDialog::Rejected);
}

void CNoteDlg::accept() {
    // Finish has the same guard, but it would come too late here: the session would already have
    // been saved a second time.
    if (finished_) return;
    session_.Save(editor_->TextForm().toStdU16String(), editor_->IsModified());
    Finish(QDialog::Accepted);
}

void CNoteDlg::reject() { Finish(QDialog::Rejected); }

void CNoteDlg::Finish(int result) {
    if (finished_) return;
    // Set before done(), so that a call arriving while the dialog closes returns at once. The
    // signal stays last because the owner may destroy the window on it, and no member may be
    // touched after that.
    finished_ = true;
    QDialog::done(result);
    emit ended();
}

// The desktop's close button stands where the handheld's Done was.
void CNoteDlg::closeEvent(QCloseEvent* event) {
    // QDialog's own handler would call reject() and drop the edits. The event is ignored and
    // accept() does the closing.
    event->ignore();
    accept();
}

}  // namespace ui
