#include "app/PageAccessible.h"

#include <QWidget>
#include <algorithm>
#include <memory>

#include "app/PageLinkAccessible.h"
#include "app/PageReading.h"
#include "app/PageView.h"
#include "view/TextBoundaries.h"

namespace app {
namespace {

QAccessibleInterface* MakePageInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(PageView::staticMetaObject.className())) return nullptr;
    return new PageAccessible(static_cast<PageView*>(object));
}

const view::PageText& NoPage() {
    static const view::PageText none;
    return none;
}

QRect ToQRect(const platform::Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

const view::PageText& Page(PageReading* reading) { return reading ? reading->ReadPage() : NoPage(); }

}  // namespace

PageAccessible::PageAccessible(PageView* view) : QAccessibleWidget(view, QAccessible::Document) {}

PageAccessible::~PageAccessible() { DropLinks(); }

void PageAccessible::Install() {
    static const bool installed = [] {
        QAccessible::installFactory(MakePageInterface);
        return true;
    }();
    (void)installed;
}

PageReading* PageAccessible::reading() const {
    return static_cast<PageView*>(widget())->reading();
}

void* PageAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PageAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && reading() && widget()->accessibleName().isEmpty())
        return reading()->PageName();
    return QAccessibleWidget::text(t);
}

QAccessible::State PageAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void PageAccessible::DropLinks() const {
    for (QAccessible::Id id : links_) QAccessible::deleteAccessibleInterface(id);
    links_.clear();
}

void PageAccessible::KeepLinksCurrent() const {
    PageReading* r = reading();
    const std::uint64_t generation = r ? r->PageGeneration() : 0;
    if (generation == linksGeneration_ && (r || links_.empty())) return;
    DropLinks();
    linksGeneration_ = generation;
    const std::size_t count = Page(r).links().size();
    for (std::size_t i = 0; i < count; ++i) {
        auto* link = new PageLinkAccessible(const_cast<PageAccessible*>(this), i);
        links_.push_back(QAccessible::registerAccessibleInterface(link));
    }
}

int PageAccessible::childCount() const {
    KeepLinksCurrent();
    return QAccessibleWidget::childCount() + static_cast<int>(links_.size());
}

QAccessibleInterface* PageAccessible::child(int index) const {
    KeepLinksCurrent();
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    const std::size_t link = static_cast<std::size_t>(index - widgets);
    return link < links_.size() ? QAccessible::accessibleInterface(links_[link]) : nullptr;
}

int PageAccessible::indexOfChild(const QAccessibleInterface* child) const {
    KeepLinksCurrent();
    for (std::size_t i = 0; i < links_.size(); ++i)
        if (QAccessible::accessibleInterface(links_[i]) == child)
            return QAccessibleWidget::childCount() + static_cast<int>(i);
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* PageAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* c = child(i);
        if (c && c->rect().contains(x, y)) return c;
    }
    return nullptr;
}

void PageAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !reading()) return;
    const view::TextSpan span = reading()->PageSelection();
    *startOffset = span.start;
    *endOffset = span.end;
}

int PageAccessible::selectionCount() const {
    if (!reading()) return 0;
    const view::TextSpan span = reading()->PageSelection();
    return span.end > span.start ? 1 : 0;
}

void PageAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void PageAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0 && reading()) reading()->SelectOnPage({});
}

void PageAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0 || !reading()) return;
    const int size = characterCount();
    const int a = std::clamp(std::min(startOffset, endOffset), 0, size);
    const int b = std::clamp(std::max(startOffset, endOffset), 0, size);
    reading()->SelectOnPage({a, b});
}

int PageAccessible::cursorPosition() const { return reading() ? reading()->PageCaret() : 0; }

void PageAccessible::setCursorPosition(int position) {
    if (reading()) reading()->SetPageCaret(std::clamp(position, 0, characterCount()));
}

QString PageAccessible::text(int startOffset, int endOffset) const {
    const std::u16string& all = Page(reading()).text();
    const int size = static_cast<int>(all.size());
    if (endOffset < 0 || endOffset > size) endOffset = size;  // -1 asks for the rest
    startOffset = std::clamp(startOffset, 0, endOffset);
    return QString::fromStdU16String(all.substr(startOffset, endOffset - startOffset));
}

void PageAccessible::PieceAt(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const {
    const view::PageText& page = Page(reading());
    view::TextSpan span{0, page.size()};
    const std::string language = reading() ? reading()->PageLanguage() : std::string();
    switch (boundary) {
        case QAccessible::CharBoundary:
            span = view::PieceAt(page.text(), offset, view::TextPiece::Character, language);
            break;
        case QAccessible::WordBoundary:
            span = view::PieceAt(page.text(), offset, view::TextPiece::Word, language);
            break;
        case QAccessible::SentenceBoundary:
            span = view::PieceAt(page.text(), offset, view::TextPiece::Sentence, language);
            break;
        case QAccessible::ParagraphBoundary:
            span = view::PieceAt(page.text(), offset, view::TextPiece::Paragraph, language);
            break;
        case QAccessible::LineBoundary:
            if (offset >= 0 && offset < page.size()) span = page.LineAt(offset);
            else span = offset < 0 ? view::TextSpan{0, 0} : view::TextSpan{page.size(), page.size()};
            break;
        case QAccessible::NoBoundary: break;
    }
    *start = span.start;
    *end = span.end;
}

QString PageAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
    PieceAt(offset, boundaryType, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

QString PageAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    int start = 0;
    int end = 0;
    PieceAt(offset, boundaryType, &start, &end);
    if (start <= 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString PageAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    int start = 0;
    int end = 0;
    PieceAt(offset, boundaryType, &start, &end);
    if (end >= characterCount()) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

int PageAccessible::characterCount() const { return Page(reading()).size(); }

QRect PageAccessible::OnScreen(const QRect& pageRect) const {
    return pageRect.translated(widget()->mapToGlobal(QPoint(0, 0)));
}

QRect PageAccessible::characterRect(int offset) const {
    const view::PageText& page = Page(reading());
    if (offset < 0 || offset >= page.size()) return {};
    return OnScreen(ToQRect(page.Box(offset)));
}

int PageAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint at = widget()->mapFromGlobal(point);
    return Page(reading()).IndexAt(at.x(), at.y());
}

// The whole page is always on screen: there is nothing to scroll.
void PageAccessible::scrollToSubstring(int, int) {}

QString PageAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int size = characterCount();
    if (offset < 0 || offset >= size) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = size;
    const std::string language = reading() ? reading()->PageLanguage() : std::string();
    if (language.empty()) return {};
    return QStringLiteral("language:%1;").arg(QString::fromStdString(language));
}

}  // namespace app
