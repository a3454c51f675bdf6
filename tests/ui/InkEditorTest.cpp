// The note editor driven as a person would: typing, writing with the mouse and a tablet pen,
// wiping strokes, undo and redo over both, the clipboard, and its text form.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTest>
#include <memory>

#include "annotations/InkTextForm.h"
#include "ui/InkEditor.h"

namespace {

using annotations::DecodeInkText;
using annotations::InkDocument;

// Drives a shown editor with real events and judges it mostly by its stored form.
class InkEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        editor = std::make_unique<ui::InkEditor>();
        // The coordinates in the tests are viewport pixels, so the page must be large enough to
        // contain them.
        editor->resize(400, 300);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        editor->setFocus();
    }

    QWidget* Page() { return editor->viewport(); }
    // Press, middle and end give a stroke at least three points, and the release is at the same
    // place as the last move.
    void Write(QPoint from, QPoint to) {
        QTest::mousePress(Page(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Page(), (from + to) / 2);
        QTest::mouseMove(Page(), to);
        QTest::mouseRelease(Page(), Qt::LeftButton, {}, to);
    }
    // A right-button drag in `steps` moves.
    void Wipe(QPoint from, QPoint to, int steps) {
        QTest::mousePress(Page(), Qt::RightButton, {}, from);
        // Spreads the moves evenly: from y 0 to 30 in 10 steps gives 3, 6 and so on to 30. With
        // one step the pointer jumps straight to the end.
        for (int step = 1; step <= steps; ++step) QTest::mouseMove(Page(), from + (to - from) * step / steps);
        QTest::mouseRelease(Page(), Qt::RightButton, {}, to);
    }
    // Text and strokes are read by decoding the stored form, so the checks that use it also cover
    // the encoding.
    InkDocument Form() { return DecodeInkText(editor->TextForm().toStdU16String()); }
    std::u16string Text() { return Form().text; }
    std::size_t Strokes() { return Form().strokes.size(); }

    std::unique_ptr<ui::InkEditor> editor;
};

TEST_F(InkEditorTest, UndoAndRedoTakeBackStrokesAndTypingInTheOrderMade) {
    QTest::keyClicks(editor.get(), "ab");
    Write({50, 150}, {150, 180});
    QTest::keyClicks(editor.get(), "c");
    EXPECT_EQ(Text(), u"abc");
    EXPECT_EQ(Strokes(), 1u);

    // State after each undo: first "c" goes, then the stroke, then "ab" as a single step. Typing
    // before and after the stroke is not merged into one step.
    const std::pair<std::u16string, std::size_t> undone[] = {{u"ab", 1}, {u"ab", 0}, {u"", 0}};
    for (const auto& [text, strokes] : undone) {
        editor->undo();
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(Strokes(), strokes);
    }
    editor->redo();
    editor->redo();
    EXPECT_EQ(Text(), u"ab");
    EXPECT_EQ(Strokes(), 1u);
    editor->redo();
    EXPECT_EQ(Text(), u"abc");
}

TEST_F(InkEditorTest, AStrokeAloneIsAModifiedNoteAndWipingItIsTooUntilUndone) {
    // Loading a form, even an empty one, is the starting point from which modification is
    // measured.
    editor->SetTextForm(QString());
    EXPECT_FALSE(editor->IsModified());
    Write({40, 40}, {200, 60});
    EXPECT_TRUE(editor->IsModified());
    const InkDocument written = Form();
    ASSERT_EQ(written.strokes.size(), 1u);
    EXPECT_TRUE(written.text.empty());
    // The note has no text, but its form is not empty, so an empty text does not mean an empty
    // note.
    EXPECT_FALSE(editor->TextForm().isEmpty());
    EXPECT_GE(written.strokes[0].points.size(), 3u);
    EXPECT_FLOAT_EQ(written.strokes[0].points.front().x, 40);
    EXPECT_FLOAT_EQ(written.strokes[0].points.back().y, 60);

    // Loads the note's own form again, which keeps the stroke and clears the modified state for
    // the wiping below.
    editor->SetTextForm(editor->TextForm());
    EXPECT_FALSE(editor->IsModified());
    // At x 80 the stroke runs at y 45, a quarter of the way from 40 to 60. This wipe stops at 30
    // and touches nothing.
    Wipe({80, 0}, {80, 30}, 10);  // passes above the stroke
    EXPECT_EQ(Strokes(), 1u);
    EXPECT_FALSE(editor->IsModified());
    // The points written are at x 40, 120 and 200, so none is near x 80. The stroke is hit because
    // the path of the wipe crosses the line between two points.
    Wipe({80, 10}, {80, 90}, 1);  // one quick swipe across it, between its points
    EXPECT_EQ(Strokes(), 0u);
    EXPECT_TRUE(editor->IsModified());
    editor->undo();
    EXPECT_EQ(Form(), written);
}

TEST_F(InkEditorTest, AClickPlacesTheCaretAndWritesNothing) {
    editor->SetTextForm("first second");
    // Lands at the left end of the first line, so the character typed next goes in front of
    // "first".
    QTest::mouseClick(Page(), Qt::LeftButton, {}, {2, 8});
    QTest::keyClicks(editor.get(), ">");
    EXPECT_EQ(Text(), u">first second");
    EXPECT_EQ(Strokes(), 0u);
}

TEST_F(InkEditorTest, ATabletPenWritesWithItsPressureAndItsEraserWipes) {
    // Both devices report the same kind of tablet event with the left button; the pointer type
    // alone separates writing from wiping.
    const QPointingDevice pen("pen", 7, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                              QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    const QPointingDevice eraser("eraser", 8, QInputDevice::DeviceType::Stylus,
                                 QPointingDevice::PointerType::Eraser,
                                 QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    // The event is delivered at once, so the result can be checked right after the call. The
    // buttons held are empty on release, as the pen has then left the surface.
    auto send = [&](const QPointingDevice& device, QEvent::Type type, QPointF at, qreal pressure) {
        QTabletEvent event(type, &device, at, Page()->mapToGlobal(at), pressure, 0, 0, 0, 0, 0, {},
                           Qt::LeftButton, type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
        QApplication::sendEvent(Page(), &event);
    };
    send(pen, QEvent::TabletPress, {30, 30}, 0.25);
    send(pen, QEvent::TabletMove, {60, 40}, 0.5);
    send(pen, QEvent::TabletMove, {90, 50}, 1.0);
    send(pen, QEvent::TabletRelease, {90, 50}, 0);
    const InkDocument written = Form();
    ASSERT_EQ(written.strokes.size(), 1u);
    // Press and two moves make three points. The release, with pressure 0, adds no fourth.
    ASSERT_EQ(written.strokes[0].points.size(), 3u);
    EXPECT_FLOAT_EQ(written.strokes[0].points[0].pressure, 0.25f);
    EXPECT_FLOAT_EQ(written.strokes[0].points[1].pressure, 0.5f);

    send(eraser, QEvent::TabletPress, {60, 10}, 1);
    // Ends on the pen's second point, (60, 40), so the eraser meets the stroke.
    send(eraser, QEvent::TabletMove, {60, 40}, 1);
    send(eraser, QEvent::TabletRelease, {60, 40}, 0);
    EXPECT_EQ(Strokes(), 0u);
}

TEST_F(InkEditorTest, CutCopyAndPasteGoThroughTheClipboardAndKeepTheInk) {
    // Builds a stored form by hand: the text, the marker character, then the ink, which is read as
    // one stroke.
    editor->SetTextForm(QString::fromStdU16String(u"words" + std::u16string(1, annotations::kInkMarker) +
                                                  u"ink1|S000000,20:100,100;50,0"));
    ASSERT_EQ(Strokes(), 1u);
    editor->selectAll();
    editor->copy();
    // Other programs read this plain text, so it carries the words without the ink or its marker.
    EXPECT_EQ(QApplication::clipboard()->text(), "words");
    editor->cut();
    EXPECT_EQ(Text(), u"");
    editor->paste();
    editor->paste();
    EXPECT_EQ(Text(), u"wordswords");
    // Pasting twice doubles the words but not the ink, which is still the one stroke.
    EXPECT_EQ(Strokes(), 1u);
}

TEST_F(InkEditorTest, AFormWithoutInkOpensAsPlainTextAndComesBackAsItWas) {
    // Contains a no-break space, which toPlainText turns into an ordinary one. The form must bring
    // back the original character, so it cannot rest on toPlainText alone.
    const QString typed = QString::fromUtf16(u"typed\u00A0elsewhere\nsecond line\n");
    editor->SetTextForm(typed);
    EXPECT_EQ(editor->toPlainText(), "typed elsewhere\nsecond line\n");
    EXPECT_TRUE(editor->strokes().empty());
    EXPECT_EQ(editor->TextForm(), typed);
    EXPECT_FALSE(editor->IsModified());
}

// Whatever is written reads back from the stored form: ink past the form's limits is not
// taken, neither within a stroke nor as another stroke.
TEST_F(InkEditorTest, NoMoreInkIsTakenThanTheStoredFormKeeps) {
    editor->BeginStroke({10, 10}, 1);
    // Together with the starting point this offers two points more than the limit, and the surplus
    // is ignored. The remainder keeps x between 10 and 209.
    for (std::size_t i = 0; i <= annotations::kMaxStrokePoints; ++i)
        editor->ExtendStroke({10.0 + static_cast<double>(i % 200), 20}, 1);
    editor->EndStroke();
    ASSERT_EQ(editor->strokes().size(), 1u);
    EXPECT_EQ(editor->strokes()[0].points.size(), annotations::kMaxStrokePoints);
    // The stored form gives back the same strokes, so nothing taken by the editor is lost on
    // saving.
    EXPECT_EQ(Form().strokes, editor->strokes());

    InkDocument full;
    // Fills the note to the limit with strokes of one point each, which leaves no room for
    // another.
    full.strokes.assign(annotations::kMaxInkStrokes, {0, 2, {{5, 5, 1}}});
    editor->SetTextForm(QString::fromStdU16String(annotations::EncodeInkText(full)));
    ASSERT_EQ(editor->strokes().size(), annotations::kMaxInkStrokes);
    Write({20, 20}, {80, 60});
    EXPECT_EQ(editor->strokes().size(), annotations::kMaxInkStrokes);
    // A refused stroke leaves no trace: the note does not count as modified.
    EXPECT_FALSE(editor->IsModified());
}

}  // namespace
