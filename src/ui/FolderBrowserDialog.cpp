/*
 * Shows a tree of folders that is read from disk one level at a time, and keeps the path of the
 * folder picked with the mouse. Expanding an item lists its subfolders through FillFolder and
 * collapsing it deletes them, so a closed folder holds no children. A mouse press, seen in
 * eventFilter, sets selectionPending_, and the next change of the current item uses the flag up
 * and stores its path in resultPath_. Paths are not kept in the items but built from the names
 * along the parent chain.
 */
#include "ui/FolderBrowserDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "platform/SubfolderListing.h"
#include "platform/qt/ModalRunner.h"
#include "resources/DialogTexts.h"
#include "resources/StringTable.h"
#include "ui/DialogLook.h"
#include "ui/UiText.h"

namespace ui {
namespace {

// The folder's name as the file system has it, which its shown text may not render
// exactly.
constexpr int kNameRole = Qt::UserRole;

std::string NameOf(const QTreeWidgetItem* item) {
    return item->data(0, kNameRole).toByteArray().toStdString();
}

// Puts one slash between the parts: "/" and "usr" give "/usr", and "/usr" and "share" give
// "/usr/share".
void AppendFolder(std::string& path, const std::string& name) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    path += name;
}

void DeleteChildren(QTreeWidgetItem* item) { qDeleteAll(item->takeChildren()); }

}  // namespace

FolderBrowserDialog::FolderBrowserDialog(QWidget* owner, const std::string& rootFolder)
    : QDialog(owner) {
    setObjectName("folderBrowser");
    setWindowTitle(UiText(resources::LoadString(resources::kStrAppName)));
    ApplyDialogLook(*this);

    auto* prompt = new QLabel(UiText(resources::LoadString(resources::kStrSelectFolder)), this);
    prompt->setObjectName("prompt");
    auto* buttons = new QDialogButtonBox(this);
    for (QPushButton* button :
         {buttons->addButton(UiText(resources::kTextOk), QDialogButtonBox::AcceptRole),
          buttons->addButton(UiText(resources::kTextCancel), QDialogButtonBox::RejectRole)})
        ApplyButtonLook(*button);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName("folderTree");
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    // The viewport gets the tree's mouse events, so the filter sits there and not on the tree.
    tree_->viewport()->installEventFilter(this);
    connect(tree_, &QTreeWidget::itemExpanded, this, &FolderBrowserDialog::OnExpanded);
    connect(tree_, &QTreeWidget::itemCollapsed, this, &FolderBrowserDialog::OnCollapsed);
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnSelectionChanged(current); });

    auto* top = new QHBoxLayout;
    top->addWidget(prompt, 1);
    top->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tree_, 1);
    // Comes last because expanding the root relies on the itemExpanded connection above to fill
    // it.
    SetRootFolder(rootFolder);
}

int FolderBrowserDialog::Run() { return platform::qt::RunModal(*this); }

void FolderBrowserDialog::SetRootFolder(const std::string& rootFolder) {
    tree_->clear();
    QTreeWidgetItem* root = MakeItem(rootFolder, rootFolder);
    // The root starts with an arrow whether or not it has subfolders; FillFolder takes it away
    // when there are none.
    root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    tree_->addTopLevelItem(root);
    root->setExpanded(true);
    // A path chosen in the old tree does not carry over.
    resultPath_.clear();
    selectionPending_ = false;
}

// Climbs from the item to the root, then joins the names in reverse. The root's name is the whole
// root folder, so with root "/" the items usr and share give "/usr/share/". A null item gives "/".
std::string FolderBrowserDialog::BuildItemPath(const QTreeWidgetItem* item) {
    std::vector<const QTreeWidgetItem*> chain;
    for (; item; item = item->parent()) chain.push_back(item);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) AppendFolder(path, NameOf(*it));
    if (path.empty() || path.back() != '/') path.push_back('/');
    return path;
}

QTreeWidgetItem* FolderBrowserDialog::MakeItem(const std::string& name,
                                               const std::string& path) const {
    auto* item = new QTreeWidgetItem;
    item->setText(0, QFile::decodeName(QByteArray::fromStdString(name)));
    item->setData(0, kNameRole, QByteArray::fromStdString(name));
    item->setIcon(0, QIcon(":/icons/folder.svg"));
    // Looks one level ahead, so a folder shows an arrow before its children have been listed.
    item->setChildIndicatorPolicy(platform::HasSubfolder(path)
                                      ? QTreeWidgetItem::ShowIndicator
                                      : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    return item;
}

void FolderBrowserDialog::FillFolder(QTreeWidgetItem* item) {
    const std::string path = BuildItemPath(item);
    QList<QTreeWidgetItem*> children;
    for (const std::string& name : platform::ListSubfolders(path))
        children.append(MakeItem(name, path + name));
    item->addChildren(children);
    if (children.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void FolderBrowserDialog::OnExpanded(QTreeWidgetItem* item) {
    DeleteChildren(item);
    FillFolder(item);
}

void FolderBrowserDialog::OnCollapsed(QTreeWidgetItem* item) {
    // Listed again at the next expand, so that it shows the folders as they are then.
    DeleteChildren(item);
}

void FolderBrowserDialog::OnSelectionChanged(QTreeWidgetItem* item) {
    // Without a press before it, as when the arrow keys first move through the tree, the change
    // leaves the result alone.
    if (!selectionPending_ || !item) return;
    selectionPending_ = false;
    resultPath_ = BuildItemPath(item);
}

bool FolderBrowserDialog::eventFilter(QObject* watched, QEvent* event) {
    // The filter runs before the tree handles the press, so the flag is up when the current item
    // changes.
    if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonPress)
        selectionPending_ = true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace ui
