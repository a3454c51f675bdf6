#include "ui/ContentsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt/ModalRunner.h"
#include "resources/StringTable.h"
#include "ui/QtText.h"
#include "ui/UiText.h"

namespace ui {
namespace {

constexpr int kEntryRole = Qt::UserRole;

}  // namespace

ContentsDialog::ContentsDialog(QWidget* owner, const std::vector<formats::ContentsEntry>& entries,
                               std::optional<std::size_t> current, const std::vector<std::int32_t>& pages)
    : QDialog(owner) {
    setObjectName("contentsDialog");
    setWindowTitle(UiString(resources::kStrContents));
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("contentsTree");
    tree_->setAccessibleName(UiString(resources::kStrContents));
    tree_->setHeaderHidden(true);
    const bool paged = !entries.empty() && pages.size() == entries.size();
    tree_->setColumnCount(paged ? 2 : 1);
    tree_->header()->setStretchLastSection(!paged);
    if (paged) tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    Fill(entries, current, paged ? pages : std::vector<std::int32_t>{});
    connect(tree_, &QTreeWidget::itemActivated, this, [this] { accept(); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_);
    layout->addWidget(buttons);
    resize(480, 560);
}

// An entry goes under the nearest entry before it of a lower level; a level that skips
// ahead nests one deeper only.
void ContentsDialog::Fill(const std::vector<formats::ContentsEntry>& entries,
                          std::optional<std::size_t> current, const std::vector<std::int32_t>& pages) {
    // The chain of items that can still take children, with levels rising from front to back. For
    // levels 0, 2, 1 the second entry goes under the first; the third then pops level 2 and also
    // lands under the first. With nothing left open, an entry becomes a top-level item.
    std::vector<std::pair<std::uint32_t, QTreeWidgetItem*>> open;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        while (!open.empty() && open.back().first >= entries[i].level) open.pop_back();
        auto* item = open.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(open.back().second);
        item->setText(0, FromUtf16(entries[i].title));
        // A nested item's position no longer tells its place in the flat list, so the index is
        // kept with it.
        item->setData(0, kEntryRole, qulonglong(i));
        // A page of zero or less leaves the cell blank.
        if (!pages.empty() && pages[i] > 0) {
            item->setText(1, QString::number(pages[i]));
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        }
        open.emplace_back(entries[i].level, item);
        if (current && *current == i) tree_->setCurrentItem(item);
    }
    tree_->expandAll();
    // There is no current item when `current` is empty or beyond the entries.
    if (tree_->currentItem()) tree_->scrollToItem(tree_->currentItem());
}

std::optional<std::size_t> ContentsDialog::Run() {
    // OK with nothing selected, as in an empty tree, counts as no choice.
    if (platform::qt::RunModal(*this) != QDialog::Accepted || !tree_->currentItem()) return std::nullopt;
    return static_cast<std::size_t>(tree_->currentItem()->data(0, kEntryRole).toULongLong());
}

}  // namespace ui
