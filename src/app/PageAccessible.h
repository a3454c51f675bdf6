#pragma once
// The reading page as assistive technology sees it: a document named by its page and
// chapter, with the page's text (its characters' boxes, lines, words, selection and caret,
// the book's language) and the page's links as children a screen reader can press.

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <vector>

namespace app {

class PageReading;
class PageView;

class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageAccessible(PageView* view);
    ~PageAccessible() override;

    // Makes Qt give every PageView this interface; once a run is enough.
    static void Install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                         int* startOffset, int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // For the link children: the page's reading, null when the window gave none.
    PageReading* reading() const;
    // Where a rectangle of the page is on the screen.
    QRect OnScreen(const QRect& pageRect) const;

private:
    // The link children of the page on screen, made anew when the page changed.
    void KeepLinksCurrent() const;
    void DropLinks() const;
    // The piece of `boundary` that holds `offset`, as [start, end).
    void PieceAt(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const;

    mutable std::vector<QAccessible::Id> links_;
    mutable std::uint64_t linksGeneration_ = 0;
};

}  // namespace app
