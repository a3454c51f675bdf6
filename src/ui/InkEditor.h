#pragma once
// The note editor: typed text and freehand ink in one page. A drag of the left mouse button
// or of a pen writes a stroke (with the tablet's pressure where it gives one); a click
// places the caret, and the keys type as in any text box. The right button, or the eraser
// end of a pen, wipes the strokes it touches. Undo and Redo take back strokes and typing
// alike, in the order they were made.
//
// Its text form (see annotations/InkTextForm.h) is what the note window stores.

#include <QTextEdit>
#include <vector>

#include "annotations/InkDocument.h"

class QTabletEvent;

namespace ui {

class InkEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit InkEditor(QWidget* parent = nullptr);

    QString TextForm() const;
    // Replaces everything, forgets the undo history and clears the modified flag.
    void SetTextForm(const QString& form);
    bool IsModified() const;
    // After the text form was stored: what is shown now counts as unmodified.
    void MarkSaved();
    bool CanUndo() const;

    const std::vector<annotations::InkStroke>& strokes() const { return strokes_; }

    // The steps of a stroke or a wipe, at points of the viewport; a mouse and a tablet both
    // come here.
    void BeginStroke(QPointF at, float pressure);
    void ExtendStroke(QPointF at, float pressure);
    void EndStroke();
    // Wipes what the eraser's way from its last point to `at` touches; EndErase ends a wipe.
    void EraseAt(QPointF at);
    void EndErase() { erasing_ = false; }

    // For the undo history of the text document, which holds the ink's steps too.
    void InsertStroke(std::size_t index, const annotations::InkStroke& stroke);
    void RemoveStroke(std::size_t index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Drag { None, Pending, Writing, Erasing };

    QPointF ToPage(QPointF viewportPoint) const;
    void OnTablet(QTabletEvent* event);
    void Touched();
    void PaintStroke(QPainter& painter, const annotations::InkStroke& stroke) const;

    std::vector<annotations::InkStroke> strokes_;
    annotations::InkStroke current_;
    std::size_t pointsLeft_ = 0;  // how many points the stroke being written may still take
    Drag drag_ = Drag::None;
    QPointF pressAt_;
    QPointF eraseFrom_;
    bool erasing_ = false;
    bool inkModified_ = false;
};

}  // namespace ui
