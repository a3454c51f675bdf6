/*
 * Lets a user type text and draw ink over it in the same view. Mouse and tablet input both drive
 * drag_, which says whether a stroke is being written or wiped, and a finished stroke moves from
 * current_ to strokes_. Writing or wiping a stroke adds a StrokeStep to the text document's undo
 * history, so typing and ink share one order of undoing. Stroke points are in page coordinates,
 * which ToPage makes from the pointer position and paintEvent shifts back by the scroll offset.
 * TextForm and SetTextForm turn text and strokes into one string and back.
 */
#include "ui/InkEditor.h"

#include <QAbstractUndoItem>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTabletEvent>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "annotations/InkTextForm.h"

namespace ui {
namespace {

constexpr float kPenWidth = 2;
constexpr qreal kDragStart = 3;       // pixels a press moves before it writes
constexpr qreal kEraserReach = 4;     // pixels around the eraser that it wipes

// One stroke written or wiped, as a step of the document's undo history.
class StrokeStep : public QAbstractUndoItem {
public:
    // Appending a step to the document does not run it, so the caller makes the change itself;
    // added tells whether that change was an insert or a removal.
    StrokeStep(InkEditor* editor, std::size_t index, annotations::InkStroke stroke, bool added)
        : editor_(editor), index_(index), stroke_(std::move(stroke)), added_(added) {}
    void undo() override { Apply(!added_); }
    void redo() override { Apply(added_); }

private:
    void Apply(bool add) {
        // QPointer turns null when the editor is destroyed, and the step then does nothing.
        if (!editor_) return;
        if (add)
            editor_->InsertStroke(index_, stroke_);
        else
            editor_->RemoveStroke(index_);
    }

    QPointer<InkEditor> editor_;
    std::size_t index_;
    annotations::InkStroke stroke_;
    bool added_;
};

// The sign tells on which side of a the vector b lies; zero means they are parallel.
qreal Cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }

qreal PointToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const qreal length2 = QPointF::dotProduct(ab, ab);
    // Position of the nearest point along the segment, held between its ends. For p (5, 3) and a
    // segment from (0, 0) to (10, 0), t is 50 / 100 = 0.5 and the distance 3. A segment of length
    // zero gives t = 0 and so the distance to a.
    const qreal t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Two segments cross when the ends of each lie on opposite sides of the other. Segments lying on
// one line give zeros and return false; SegmentToSegment then finds the distance from their ends.
bool Cross(QPointF a, QPointF b, QPointF c, QPointF d) {
    const qreal d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const qreal d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

qreal SegmentToSegment(QPointF a, QPointF b, QPointF c, QPointF d) {
    if (Cross(a, b, c, d)) return 0;
    return std::min({PointToSegment(a, c, d), PointToSegment(b, c, d), PointToSegment(c, a, b),
                     PointToSegment(d, a, b)});
}

// Whether the eraser's way from `from` to `to` comes within reach of the stroke's line, so
// that a quick swipe across a stroke wipes it even when no sample falls on it.
bool Touches(const annotations::InkStroke& stroke, QPointF from, QPointF to) {
    const qreal reach = stroke.width / 2 + kEraserReach;
    const auto& pts = stroke.points;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const QPointF a(pts[i].x, pts[i].y);
        // The last point is paired with itself, so a stroke of one dot can be wiped too.
        const QPointF b = i + 1 < pts.size() ? QPointF(pts[i + 1].x, pts[i + 1].y) : a;
        if (SegmentToSegment(from, to, a, b) <= reach) return true;
    }
    return false;
}

}  // namespace

InkEditor::InkEditor(QWidget* parent) : QTextEdit(parent) {
    setObjectName("inkEditor");
    setAcceptRichText(false);
}

// The raw text keeps what toPlainText would change (no-break spaces); only the document's
// own line separators become line ends.
QString InkEditor::TextForm() const {
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    const annotations::InkDocument document{text.toStdU16String(), strokes_};
    return QString::fromStdU16String(annotations::EncodeInkText(document));
}

void InkEditor::SetTextForm(const QString& form) {
    annotations::InkDocument document = annotations::DecodeInkText(form.toStdU16String());
    // The ink is replaced without undo steps; setPlainText below clears the history, so no old
    // step is left to act on the new strokes.
    strokes_ = std::move(document.strokes);
    drag_ = Drag::None;
    setPlainText(QString::fromStdU16String(document.text));
    MarkSaved();
    viewport()->update();
}

bool InkEditor::IsModified() const { return inkModified_ || document()->isModified(); }
void InkEditor::MarkSaved() {
    document()->setModified(false);
    inkModified_ = false;
}

bool InkEditor::CanUndo() const { return document()->isUndoAvailable(); }

// With the page scrolled down by 100, a point at y 20 in the view is y 120 on the page, so ink
// moves with the text.
QPointF InkEditor::ToPage(QPointF viewportPoint) const {
    return viewportPoint + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void InkEditor::Touched() {
    inkModified_ = true;
    viewport()->update();
}

// The stored form reads back no more ink than its limits, so no more is written: what the
// page shows is what the note keeps.
void InkEditor::BeginStroke(QPointF at, float pressure) {
    std::size_t points = 0;
    for (const annotations::InkStroke& stroke : strokes_) points += stroke.points.size();
    if (strokes_.size() >= annotations::kMaxInkStrokes || points >= annotations::kMaxInkPoints) {
        QApplication::beep();
        return;
    }
    // Fixes the room for this stroke at its start: with 50 points left in the note it takes 50,
    // even if one stroke may hold more. ExtendStroke drops the points beyond that.
    pointsLeft_ = std::min(annotations::kMaxStrokePoints, annotations::kMaxInkPoints - points);
    current_ = {0, kPenWidth, {}};
    drag_ = Drag::Writing;
    ExtendStroke(at, pressure);
}

void InkEditor::ExtendStroke(QPointF at, float pressure) {
    if (drag_ != Drag::Writing || current_.points.size() >= pointsLeft_) return;
    const QPointF p = ToPage(at);
    current_.points.push_back({static_cast<float>(p.x()), static_cast<float>(p.y()), pressure});
    viewport()->update();
}

void InkEditor::EndStroke() {
    if (drag_ != Drag::Writing) return;
    drag_ = Drag::None;
    if (current_.points.empty()) return;
    const std::size_t index = strokes_.size();
    InsertStroke(index, current_);
    document()->appendUndoItem(new StrokeStep(this, index, std::move(current_), true));
    current_ = {};
}

void InkEditor::EraseAt(QPointF at) {
    const QPointF p = ToPage(at);
    // While a wipe goes on, this covers the way from the last position; its first call covers just
    // the point itself.
    const QPointF from = erasing_ ? eraseFrom_ : p;
    erasing_ = true;
    eraseFrom_ = p;
    // Runs from the last stroke down, so a removal does not shift the ones still to check. It also
    // lets undo restore the order: wiping strokes 3 and 1 is undone by inserting at 1 and then at
    // 3.
    for (std::size_t i = strokes_.size(); i-- > 0;) {
        if (!Touches(strokes_[i], from, p)) continue;
        document()->appendUndoItem(new StrokeStep(this, i, strokes_[i], false));
        RemoveStroke(i);
    }
}

void InkEditor::InsertStroke(std::size_t index, const annotations::InkStroke& stroke) {
    index = std::min(index, strokes_.size());
    strokes_.insert(strokes_.begin() + static_cast<std::ptrdiff_t>(index), stroke);
    Touched();
}

void InkEditor::RemoveStroke(std::size_t index) {
    if (index >= strokes_.size()) return;
    strokes_.erase(strokes_.begin() + static_cast<std::ptrdiff_t>(index));
    Touched();
}

// A press waits to see whether it is a click, which goes to the text, or the start of a
// stroke; with a modifier held it is always the text's (Shift+click extends a selection).
void InkEditor::mousePressEvent(QMouseEvent* event) {
    if (event->modifiers() != Qt::NoModifier) {
        QTextEdit::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        drag_ = Drag::Erasing;
        EndErase();
        EraseAt(event->position());
    } else if (event->button() == Qt::LeftButton) {
        drag_ = Drag::Pending;
        pressAt_ = event->position();
    }
    event->accept();
}

void InkEditor::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    switch (drag_) {
        case Drag::Pending:
            // Moving 1 right and 1 down counts as 2, still a click; 2 and 1 make 3 and start a
            // stroke.
            if ((at - pressAt_).manhattanLength() < kDragStart) break;
            // Starts at the press and not at the present position, so the stroke has no gap at its
            // beginning. The mouse gives no pressure and writes at the full value, 1.
            BeginStroke(pressAt_, 1);
            ExtendStroke(at, 1);
            break;
        case Drag::Writing: ExtendStroke(at, 1); break;
        case Drag::Erasing: EraseAt(at); break;
        case Drag::None: QTextEdit::mouseMoveEvent(event); return;
    }
    event->accept();
}

void InkEditor::mouseReleaseEvent(QMouseEvent* event) {
    switch (drag_) {
        case Drag::Writing: EndStroke(); break;
        case Drag::Erasing:
            drag_ = Drag::None;
            EndErase();
            break;
        case Drag::Pending: {
            // A click: the text gets the press it was kept from, and places its caret.
            drag_ = Drag::None;
            QMouseEvent press(QEvent::MouseButtonPress, pressAt_, event->globalPosition(),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QTextEdit::mousePressEvent(&press);
            QTextEdit::mouseReleaseEvent(event);
            return;
        }
        case Drag::None: QTextEdit::mouseReleaseEvent(event); return;
    }
    event->accept();
}

// The right button wipes ink; the note window's "Edit" menu has what a context menu would.
void InkEditor::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

bool InkEditor::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            OnTablet(static_cast<QTabletEvent*>(event));
            return true;
        default: return QTextEdit::viewportEvent(event);
    }
}

void InkEditor::OnTablet(QTabletEvent* event) {
    // Qt turns a tablet event that is not accepted into a mouse event, which would run the mouse
    // handlers for the same movement as well.
    event->accept();
    const bool eraser = event->pointerType() == QPointingDevice::PointerType::Eraser;
    const float pressure = static_cast<float>(event->pressure());
    switch (event->type()) {
        case QEvent::TabletPress:
            if (eraser) {
                drag_ = Drag::Erasing;
                EndErase();
                EraseAt(event->position());
            } else {
                BeginStroke(event->position(), pressure);
            }
            break;
        case QEvent::TabletMove:
            if (drag_ == Drag::Erasing) EraseAt(event->position());
            // Returns at once unless a stroke is being written, so wiping and hovering add no
            // points.
            ExtendStroke(event->position(), pressure);
            break;
        default:
            if (drag_ == Drag::Erasing) drag_ = Drag::None;
            EndErase();
            EndStroke();
            break;
    }
}

void InkEditor::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    for (const annotations::InkStroke& stroke : strokes_) PaintStroke(painter, stroke);
    // The stroke in progress is not in strokes_ until EndStroke, so it is drawn separately.
    if (drag_ == Drag::Writing) PaintStroke(painter, current_);
}

void InkEditor::PaintStroke(QPainter& painter, const annotations::InkStroke& stroke) const {
    if (stroke.points.empty()) return;
    // Red is in the lowest byte: 0x0000FF is red and 0xFF0000 blue.
    const QColor color(stroke.color & 0xFF, stroke.color >> 8 & 0xFF, stroke.color >> 16 & 0xFF);
    auto penFor = [&](float pressure) {
        // At width 2 a pressure of 0.5 gives 1 pixel; a pressure of 0.1 counts as 0.2 and gives
        // 0.4, which is raised to 0.5.
        QPen pen(color, std::max(0.5, double(stroke.width) * std::max(0.2f, pressure)));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    };
    const auto& pts = stroke.points;
    if (pts.size() == 1) {
        painter.setPen(penFor(pts[0].pressure));
        painter.drawPoint(QPointF(pts[0].x, pts[0].y));
        return;
    }
    for (std::size_t i = 1; i < pts.size(); ++i) {
        // A segment takes the pressure of its end point, so the line can vary in width along the
        // stroke.
        painter.setPen(penFor(pts[i].pressure));
        painter.drawLine(QPointF(pts[i - 1].x, pts[i - 1].y), QPointF(pts[i].x, pts[i].y));
    }
}

}  // namespace ui
