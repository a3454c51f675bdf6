#include "app/BookList.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "app/DeleteToTrash.h"
#include "platform/BookFolderScan.h"
#include "platform/Services.h"
#include "platform/qt/ModalRunner.h"
#include "resources/DesktopTexts.h"
#include "resources/StringTable.h"
#include "ui/AccessibleNames.h"
#include "ui/UiText.h"
#include "settings/ReaderSettings.h"
#include "resources/ShowMessage.h"

namespace app {
namespace {

enum Column { kName, kFolder, kSize, kModified };
constexpr int kPathRole = Qt::UserRole;
constexpr int kSortRole = Qt::UserRole + 1;
constexpr std::size_t kBatch = 200;

// Sorts size and date by their values, not by their text.
class BookItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // As text, a book of 2000 bytes ("1.95 KiB") would come before one of 900 ("900 bytes"); the
    // numbers under kSortRole put 900 first. An item outside a tree compares by name.
    bool operator<(const QTreeWidgetItem& other) const override {
        int column = treeWidget() ? treeWidget()->sortColumn() : kName;
        if (column == kSize || column == kModified)
            return data(column, kSortRole).toLongLong() < other.data(column, kSortRole).toLongLong();
        return text(column).localeAwareCompare(other.text(column)) < 0;
    }
};

QString AllFoldersText() { return ui::UiString(resources::kStrAllFolders); }

}  // namespace

BookList::BookList(const QString& allFoldersPath, QWidget* parent)
    : QWidget(parent), allFoldersPath_(QDir::cleanPath(allFoldersPath)) {
    folderBox_ = new QComboBox(this);
    folderBox_->setObjectName("folderBox");
    browseButton_ = new QToolButton(this);
    browseButton_->setObjectName("browseButton");
    browseButton_->setText("...");
    browseButton_->setToolTip(tr("Choose another folder"));
    // Named for a screen reader by what they hold and do, not by "..." or the folder shown.
    browseButton_->setAccessibleName(browseButton_->toolTip());

    view_ = new QTreeWidget(this);
    view_->setObjectName("bookView");
    view_->setAccessibleName(ui::UiText(resources::kTextBookFilter));
    view_->setHeaderLabels({tr("Name"), tr("Folder"), tr("Size"), tr("Modified")});
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->header()->setSectionResizeMode(kName, QHeaderView::Stretch);
    view_->header()->setSortIndicator(kName, Qt::AscendingOrder);
    view_->installEventFilter(this);

    // Where the list is empty, how books come into it.
    hint_ = new QLabel(tr("No books here yet. Open one with File, Open..., drop a book on this window, "
                          "or choose the folder that holds your books above."),
                       this);
    hint_->setObjectName("addBooksHint");
    hint_->setWordWrap(true);
    hint_->hide();

    auto* folderLabel = new QLabel(tr("F&older:"), this);
    ui::NameByLabel(*folderLabel, *folderBox_);
    auto* top = new QHBoxLayout;
    top->addWidget(folderLabel);
    top->addWidget(folderBox_, 1);
    top->addWidget(browseButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(hint_);
    layout->addWidget(view_, 1);

    fillTimer_.setInterval(0);
    connect(&fillTimer_, &QTimer::timeout, this, &BookList::FillBatch);
    connect(view_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item) emit itemChosen(item->data(kName, kPathRole).toString());
    });
    connect(view_, &QWidget::customContextMenuRequested, this, &BookList::ShowContextMenu);
    connect(folderBox_, &QComboBox::activated, this, &BookList::OnFolderPicked);
    connect(browseButton_, &QToolButton::clicked, this, &BookList::BrowseFolder);
    setFocusProxy(view_);
}

BookList::~BookList() = default;

void BookList::SetFolder(const QString& folder) {
    // Both paths are cleaned, so that a trailing slash does not make one folder look like two when
    // they are compared as strings.
    folder_ = folder.isEmpty() ? allFoldersPath_ : QDir::cleanPath(folder);
    FillFolderBox();
}

// The box offers the documents folder and its direct subfolders. A folder chosen elsewhere or
// deeper, such as /docs/a/b under /docs, is not found among them and is added last under its full
// path.
void BookList::FillFolderBox() {
    folderBox_->clear();
    folderBox_->addItem(AllFoldersText(), allFoldersPath_);
    const QFileInfoList subfolders =
        QDir(allFoldersPath_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& sub : subfolders) folderBox_->addItem(sub.fileName(), sub.filePath());
    int index = folderBox_->findData(folder_);
    if (index < 0) {
        folderBox_->addItem(folder_, folder_);
        index = folderBox_->count() - 1;
    }
    folderBox_->setCurrentIndex(index);
}

void BookList::Refresh() {
    view_->setSortingEnabled(false);
    view_->clear();
    hint_->hide();
    bool useHtml = settings::ReaderSettings::Instance().UseHTML != 0;
    scan_ = std::make_unique<platform::BookFolderScan>(folder_.toStdString(), useHtml);
    FillBatch();
    if (scan_) fillTimer_.start();
}

void BookList::FillBatch() {
    if (!scan_) return;
    std::vector<platform::BookEntry> batch;
    bool more = scan_->Next(kBatch, batch);
    const QDir root(folder_);
    for (const platform::BookEntry& book : batch) {
        QFileInfo info(QString::fromStdString(book.path));
        auto* item = new BookItem(view_);
        item->setText(kName, info.fileName());
        item->setData(kName, kPathRole, info.filePath());
        QString folder = root.relativeFilePath(info.path());
        item->setText(kFolder, folder == QStringLiteral(".") ? QString() : folder);
        item->setText(kSize, QLocale().formattedDataSize(static_cast<qint64>(book.size)));
        item->setData(kSize, kSortRole, static_cast<qlonglong>(book.size));
        item->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
        QDateTime modified = QDateTime::fromSecsSinceEpoch(book.modifiedSeconds);
        item->setText(kModified, QLocale().toString(modified, QLocale::ShortFormat));
        item->setData(kModified, kSortRole, static_cast<qlonglong>(book.modifiedSeconds));
    }
    if (more) return;
    fillTimer_.stop();
    scan_.reset();
    view_->setSortingEnabled(true);
    hint_->setVisible(view_->topLevelItemCount() == 0);
    if (!view_->currentItem() && view_->topLevelItemCount() > 0)
        view_->setCurrentItem(view_->topLevelItem(0));
}

void BookList::OnFolderPicked(int index) {
    QString folder = folderBox_->itemData(index).toString();
    if (folder == folder_) return;
    SetFolder(folder);
    Refresh();
    emit folderChanged(folder_);
}

void BookList::BrowseFolder() {
    QFileDialog dialog(this, tr("Choose a folder"), folder_);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (platform::qt::RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SetFolder(dialog.selectedFiles().first());
    Refresh();
    emit folderChanged(folder_);
}

QString BookList::SelectedPath() const {
    QTreeWidgetItem* item = view_->currentItem();
    return item ? item->data(kName, kPathRole).toString() : QString();
}

bool BookList::DeleteSelected() {
    QString path = SelectedPath();
    if (path.isEmpty()) return false;
    if (!AskDeleteToTrash()) return false;
    // Its side file follows on itemDeleted.
    if (!MoveBookToTrash(path.toStdString(), {})) return false;
    delete view_->currentItem();
    emit itemDeleted(path);
    return true;
}

void BookList::ShowContextMenu(const QPoint& at) {
    QTreeWidgetItem* item = view_->itemAt(at);
    if (!item) return;
    // Both menu commands work on the current row, so the row under the pointer is made current
    // first. A menu closed without a choice gives null and matches neither.
    view_->setCurrentItem(item);
    QMenu menu(this);
    QAction* open = menu.addAction(tr("Open"));
    QAction* remove = menu.addAction(tr("Delete..."));
    QAction* chosen = menu.exec(view_->viewport()->mapToGlobal(at));
    if (chosen == open) emit itemChosen(SelectedPath());
    if (chosen == remove) DeleteSelected();
}

bool BookList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete) {
            DeleteSelected();
            return true;
        }
        // Swallowing Enter keeps the view from raising itemActivated for the same key, which would
        // choose the book twice.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && view_->currentItem()) {
            emit itemChosen(SelectedPath());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace app
