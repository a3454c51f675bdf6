#include "app/PageLinkAccessible.h"

#include "app/PageAccessible.h"
#include "app/PageReading.h"

namespace app {
namespace {

const view::PageLink* LinkOf(const PageAccessible* page, std::size_t index) {
    PageReading* reading = page->reading();
    if (!reading) return nullptr;
    const auto links = reading->ReadPage().links();
    return index < links.size() ? &links[index] : nullptr;
}

}  // namespace

bool PageLinkAccessible::isValid() const { return page_->isValid() && LinkOf(page_, index_); }

QWindow* PageLinkAccessible::window() const { return page_->window(); }

QAccessibleInterface* PageLinkAccessible::parent() const { return page_; }

QString PageLinkAccessible::text(QAccessible::Text t) const {
    const view::PageLink* link = LinkOf(page_, index_);
    if (!link || t != QAccessible::Name) return {};
    return page_->text(link->span.start, link->span.end).simplified();
}

QRect PageLinkAccessible::rect() const {
    const view::PageLink* link = LinkOf(page_, index_);
    if (!link) return {};
    const platform::Rect& b = link->box;
    return page_->OnScreen(QRect(b.left, b.top, b.Width(), b.Height()));
}

QAccessible::State PageLinkAccessible::state() const {
    QAccessible::State s;
    s.focusable = true;
    s.linked = true;
    if (!isValid()) s.invalid = true;
    return s;
}

void* PageLinkAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList PageLinkAccessible::actionNames() const { return {pressAction()}; }

void PageLinkAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction() || !LinkOf(page_, index_)) return;
    page_->reading()->PressPageLink(index_);
}

}  // namespace app
