#pragma once
// The note window: the ink editor over the whole window, the "Edit" menu and the command
// bar with Cut, Copy, Paste, Prev and Next. It is modeless; its owner stays disabled while
// it is open and learns of its end by ended(). OK (and the window's close button) is the
// handheld's Done and saves; Escape is Cancel and leaves the note as it was last saved.

#include <QDialog>
#include <map>

#include "annotations/NoteSession.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace ui {

class InkEditor;

class CNoteDlg : public QDialog {
    Q_OBJECT
public:
    // Shows the note of `session` in a window over `owner`.
    CNoteDlg(QWidget* owner, annotations::NoteSession session);

    void OnCommand(int id);
    InkEditor* editor() const { return editor_; }
    QMenu* editMenu() const { return editMenu_; }
    QToolBar* toolBar() const { return toolBar_; }
    QAction* ToolAction(int id) const;
    const annotations::NoteSession& session() const { return session_; }

    void accept() override;
    void reject() override;

signals:
    // The window is done with; its owner enables itself and destroys it.
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildToolBar();
    void Step(int direction);
    void DeleteNote();
    void Finish(int result);

    annotations::NoteSession session_;
    InkEditor* editor_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    std::map<int, QAction*> tools_;
    bool finished_ = false;
};

}  // namespace ui
