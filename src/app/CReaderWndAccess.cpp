// The main window's page for assistive technology: the page's text, name and language, its
// selection and the keyboard's caret, its links; and the events that tell a screen reader
// the page turned, was laid out anew, or its selection or caret moved.

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include "app/CReaderWnd.h"
#include "app/PageView.h"
#include "app/StatusLine.h"
#include "resources/CommandIds.h"
#include "resources/DesktopTexts.h"
#include "ui/UiText.h"
#include "view/ReadingLanguage.h"
#include "view/SelectedText.h"

namespace app {

void CReaderWnd::BuildPageReading() {
    pageView_->SetReading(this);
    // A page painted anew holds no caret: it is drawn again over it.
    connect(pageView_, &PageView::repainted, this, [this] {
        caretDrawn_.reset();
        DrawCaret();
    });
}

const view::PageText& CReaderWnd::ReadPage() {
    if (!pageText_) {
        if (session_.IsOpen() && !bookListShown_) pageText_.emplace(Layout(), Text());
        else pageText_.emplace();
    }
    return *pageText_;
}

QString CReaderWnd::PageName() {
    if (!session_.IsOpen()) return {};
    const QString page = statusLine_->pageText();
    const QString chapter = statusLine_->chapterText();
    if (chapter.isEmpty()) return page;
    return ui::UiText(resources::kTextPageInChapter).arg(page, chapter);
}

std::string CReaderWnd::PageLanguage() {
    if (!session_.IsOpen()) return {};
    const layout::WidthRules& widths = Layout().widthRules();
    return view::ReadingLanguage(widths.language, !widths.unicode,
                                 settings::ReaderSettings::Instance().Encode);
}

view::TextSpan CReaderWnd::PageSelection() {
    if (!pen_.selShown() || pen_.selEnd() <= pen_.selStart()) return {};
    const view::PageText& page = ReadPage();
    return {page.IndexOf(pen_.selStart()), page.IndexOf(pen_.selEnd())};
}

void CReaderWnd::SelectOnPage(view::TextSpan span) {
    const view::PageText& page = ReadPage();
    pageView_->EnsurePainted();
    pen_.Select(page.UnitOf(span.start), span.end > span.start ? page.UnitOf(span.end) : page.UnitOf(span.start));
    selectedText_ = QString::fromStdU16String(view::SelectedText(Text(), pen_.selStart(), pen_.selEnd()));
    AnnounceSelection();
}

// A page waiting to be painted is painted first; its repaint draws the caret itself.
void CReaderWnd::DrawCaret() {
    if (!caretMode_ || caretDrawn_ || !session_.IsOpen() || bookListShown_) return;
    if (pageView_->EnsurePainted()) return;
    const platform::Rect box = ReadPage().Box(caret_);
    if (box == platform::Rect{}) return;
    constexpr std::int32_t kBar = 2;
    const bool rows = Layout().geometry().orientation == layout::Orientation::Portrait;
    const platform::Rect bar = rows ? platform::Rect{box.left, box.top, box.left + kBar, box.bottom}
                                    : platform::Rect{box.left, box.top, box.right, box.top + kBar};
    caretDrawn_ = bar;
    pageView_->DrawOver([&](platform::Canvas& canvas) { canvas.InvertRect(bar); });
}

void CReaderWnd::HideCaret() {
    pageView_->EnsurePainted();  // a page painted anew holds no caret of the one before
    if (!caretDrawn_) return;
    const platform::Rect bar = *std::exchange(caretDrawn_, std::nullopt);
    pageView_->DrawOver([&](platform::Canvas& canvas) { canvas.InvertRect(bar); });
}

void CReaderWnd::SetPageCaret(std::int32_t index) {
    HideCaret();
    caret_ = std::clamp(index, 0, std::max(0, ReadPage().size() - 1));
    DrawCaret();
    QAccessibleTextCursorEvent moved(pageView_, caret_);
    QAccessible::updateAccessibility(&moved);
}

// Later, from the event loop: the press comes from assistive technology, whose call into
// the page's link should return before the page (and the link) goes.
void CReaderWnd::PressPageLink(std::size_t index) {
    const auto links = ReadPage().links();
    if (index >= links.size()) return;
    const view::PageLink link = links[index];
    // A note a link leads to pops up by the link, as it does for a click on it.
    const QPoint at = pageView_->mapToGlobal(
        QPoint((link.box.left + link.box.right) / 2, (link.box.top + link.box.bottom) / 2));
    QMetaObject::invokeMethod(
        this,
        [this, link, at] {
            selectedText_.clear();
            FollowLinkTo(link.toChapter, static_cast<std::uint32_t>(link.linkState - 1), at);
        },
        Qt::QueuedConnection);
}

void CReaderWnd::AnnouncePage() {
    pageText_.reset();
    ++pageGeneration_;
    caretDrawn_.reset();  // the page is painted anew, the caret with it
    const bool placed = session_.IsOpen() && !session_.Counting();
    const QString place = placed ? ui::UiText(resources::kTextPageBoxName).arg(session_.Progress())
                                 : pageBox_->text();
    pageBox_->setAccessibleName(place);
    scrollBar_->setAccessibleName(place);
    // A caret stepping back off a page goes on at the end of the one before.
    caret_ = std::exchange(caretTurn_, 0) < 0 ? std::max(0, ReadPage().size() - 1) : 0;
    if (!QAccessible::isActive()) {
        announcedText_.clear();
        return;
    }
    const view::PageText& page = ReadPage();
    const QString text = QString::fromStdU16String(page.text());
    QAccessibleEvent named(pageView_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    if (text != announcedText_) {
        QAccessibleTextUpdateEvent replaced(pageView_, 0, announcedText_, text);
        QAccessible::updateAccessibility(&replaced);
        announcedText_ = text;
    }
    QAccessibleTextCursorEvent moved(pageView_, caret_);
    QAccessible::updateAccessibility(&moved);
    announcedSelection_ = {};
}

void CReaderWnd::AnnounceSelection() {
    if (!QAccessible::isActive()) return;
    const view::TextSpan now = PageSelection();
    if (now == announcedSelection_) return;
    announcedSelection_ = now;
    QAccessibleTextSelectionEvent selected(pageView_, now.start, now.end);
    selected.setCursorPosition(now.end);
    QAccessible::updateAccessibility(&selected);
}

void CReaderWnd::StepCaret(view::CaretStep step) {
    const view::CaretMove move = view::MoveCaret(ReadPage(), caret_, step);
    if (move.turn == 0) return SetPageCaret(move.index);
    caretTurn_ = move.turn;
    OnCommand(move.turn > 0 ? resources::kCmdNextPage : resources::kCmdPrevPage);
    caretTurn_ = 0;  // no page came: the caret stays
}

bool CReaderWnd::HandleCaretKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_F7 && event->modifiers() == Qt::NoModifier) {
        caretMode_ = !caretMode_;
        if (caretMode_) DrawCaret();
        else HideCaret();
        return true;
    }
    if (!caretMode_ || event->modifiers() != Qt::NoModifier || !session_.IsOpen()) return false;
    // Along a line of the page: to the right in portrait (to the left in a paragraph that runs
    // right to left), downwards in the rotated orientations, whose lines follow each other
    // leftwards.
    const bool rows = Layout().geometry().orientation == layout::Orientation::Portrait;
    const bool leftwards = ReadPage().RightToLeftAt(caret_);
    using view::CaretStep;
    const CaretStep toTheRight = leftwards ? CaretStep::PreviousCharacter : CaretStep::NextCharacter;
    const CaretStep toTheLeft = leftwards ? CaretStep::NextCharacter : CaretStep::PreviousCharacter;
    switch (event->key()) {
        case Qt::Key_Right: StepCaret(rows ? toTheRight : CaretStep::PreviousLine); break;
        case Qt::Key_Left: StepCaret(rows ? toTheLeft : CaretStep::NextLine); break;
        case Qt::Key_Down: StepCaret(rows ? CaretStep::NextLine : CaretStep::NextCharacter); break;
        case Qt::Key_Up: StepCaret(rows ? CaretStep::PreviousLine : CaretStep::PreviousCharacter); break;
        case Qt::Key_Home: StepCaret(CaretStep::LineStart); break;
        case Qt::Key_End: StepCaret(CaretStep::LineEnd); break;
        default: return false;
    }
    return true;
}

}  // namespace app
