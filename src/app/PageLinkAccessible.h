#pragma once
// One link of the page on screen as assistive technology sees it: a child of the page
// named by its text, which the Press action follows.

#include <QAccessibleInterface>
#include <cstddef>

namespace app {

class PageAccessible;

class PageLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Link `index` of the page's links; the page's interface outlives it.
    PageLinkAccessible(PageAccessible* page, std::size_t index) : page_(page), index_(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PageAccessible* page_;
    std::size_t index_;
};

}  // namespace app
