#include "app/CZipChooser.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <unistd.h>

#include "app/DeleteToTrash.h"
#include "archive/UnzipFolder.h"
#include "archive/ZipChoice.h"
#include "archive/ZipListFormat.h"
#include "archive/ZipListing.h"
#include "archive/ZipNameEncoding.h"
#include "book/BookPath.h"
#include "book/OpenFailure.h"
#include "platform/Services.h"
#include "platform/qt/ModalRunner.h"
#include "resources/CommandIds.h"
#include "resources/MenuTable.h"
#include "resources/ShowMessage.h"
#include "resources/StringTable.h"
#include "settings/ReaderSettings.h"
#include "settings/ZipNameChoice.h"
#include "ui/AboutDialog.h"
#include "ui/UiText.h"
#include "ui/WaitCursor.h"

namespace app {
namespace {

using namespace resources;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

// The item data role under which column 0 keeps the row's number.
constexpr int kRowRole = Qt::UserRole;

}  // namespace

// The map is built at the first call and shared by all choosers, so it holds member pointers and
// no object. Two ids may share a handler, as kCmdOk and kCmdSelectBook do.
const std::map<int, CZipChooser::Handler>& CZipChooser::Handlers() {
    static const std::map<int, Handler> handlers = {
        {kCmdOk, &CZipChooser::OnDone},
        {kCmdSelectBook, &CZipChooser::OnDone},
        {kCmdExit, &CZipChooser::OnExit},
        {kCmdDeleteThisBook, &CZipChooser::OnDeleteBook},
        {kCmdDeleteTempUnzip, &CZipChooser::OnDeleteTempUnzip},
        {kCmdAbout, &CZipChooser::OnAbout},
    };
    return handlers;
}

CZipChooser::CZipChooser(QWidget* owner, std::string archivePath)
    : QDialog(owner), archivePath_(std::move(archivePath)) {
    setObjectName("zipChooser");
    setWindowTitle(ui::UiString(kStrAppName));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildMenu();
    BuildList();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Enter belongs to the list, where it opens a member.
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnCommand(kCmdOk); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCommand(kCmdOk); });
    layout->addWidget(list_);
    layout->addWidget(buttons);
    auto* ok = new QAction(this);
    ok->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(ok, &QAction::triggered, this, [this] { OnCommand(kCmdOk); });
    addAction(ok);
}

CZipChooser::~CZipChooser() = default;

void CZipChooser::BuildMenu() {
    auto* bar = new QMenuBar(this);
    fileMenu_ = bar->addMenu(ui::UiText(kFileMenuTitle));
    fileMenu_->setObjectName("zipChooserFileMenu");
    for (const MenuItem& item : ZipChooserFileMenu()) {
        QAction* action = fileMenu_->addAction(ui::UiText(item.text));
        action->setData(item.command);
        connect(action, &QAction::triggered, this, [this, id = item.command] { OnCommand(id); });
        if (item.command == kCmdExit) action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    layout()->setMenuBar(bar);
}

void CZipChooser::BuildList() {
    list_ = new QTreeWidget(this);
    list_->setObjectName("zipMemberList");
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->header()->setStretchLastSection(false);
    list_->setHeaderLabels({ui::UiString(kStrFileName), ui::UiString(kStrFileSize),
                            ui::UiString(kStrRatio)});
    list_->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    list_->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // The selection follows the pointer, as the handheld's list did.
    list_->setMouseTracking(true);
    connect(list_, &QTreeWidget::itemEntered, list_,
            [this](QTreeWidgetItem* item) { list_->setCurrentItem(item); });
    // A click chooses the row; a double click (or Enter) opens it, as in desktop lists.
    connect(list_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { Choose(item); });
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    setFocusProxy(list_);
}

// Both the failed open and the normal end return a ZipChooserResult, so the caller needs no
// separate error path.
int CZipChooser::Run() {
    if (!archive_.Open(archivePath_)) {
        book::TellArchiveNotOpened(archivePath_);
        return kZipBackToList;
    }
    if (Settings().ShowTitle)
        setWindowTitle(QString::fromStdString(book::FileNameOf(archivePath_)));
    FillList();
    list_->setFocus();
    // An end that passes through no handler of this class must read as kZipClosed, whose value 0
    // is also QDialog::Rejected.
    setResult(kZipClosed);
    const int result = platform::qt::RunModal(*this);
    // After OnDeleteBook the archive has been closed already, so Close must accept a second call.
    archive_.Close();
    return result;
}

// The setting has two parts here: it wins outright once the registry says the user chose it, and
// otherwise it only fills in when detection gives no answer. Without a registry, detection comes
// first as well.
std::uint32_t CZipChooser::NameEncode() {
    platform::Registry* registry = platform::CurrentServices().registry;
    if (registry && settings::UnzipEncodeChosen(*registry)) return Settings().UnzipEncode;
    return archive::DetectZipNameEncode(archive_).value_or(Settings().UnzipEncode);
}

// Rebuilds rows and names_ in one go, so that the number stored in a row stands for the same
// member in names_.
void CZipChooser::FillList() {
    list_->clear();
    const std::vector<archive::ZipListRow> rows =
        archive::FillZipList(archive_, NameEncode(), names_);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        auto* item = new QTreeWidgetItem(list_);
        const std::u16string& name = rows[row].shownName;
        item->setText(0, QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())));
        item->setText(1, QString::fromStdString(rows[row].sizeText));
        item->setText(2, QString::fromStdString(rows[row].ratioText));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // Stored as qulonglong, a type QVariant holds, so that Choose reads the same number back
        // with toULongLong.
        item->setData(0, kRowRole, static_cast<qulonglong>(row));
    }
    SetColumnWidths();
}

// Measures the viewport rather than the list, which leaves the frame and a vertical scroll bar out
// of the width shared among the three columns.
void CZipChooser::SetColumnWidths() {
    const std::array<int, 3> widths = archive::ZipColumnWidths(list_->viewport()->width());
    for (int column = 0; column < 3; ++column) list_->setColumnWidth(column, widths[column]);
}

bool CZipChooser::eventFilter(QObject* watched, QEvent* event) {
    // The widths follow the list's client area, which the list sizes after the dialog.
    if (watched == list_->viewport() && event->type() == QEvent::Resize) SetColumnWidths();
    // Returning true ends the key's journey here, so neither the list's own Enter handling nor the
    // dialog sees it. In an empty list currentItem() is null, which Choose ignores.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Choose(list_->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Unpacks the row's member under UnzipPath and ends the dialog only if that gave a copy. The row
// number finds the member, and the shown name goes along with it as UTF-16.
void CZipChooser::Choose(QTreeWidgetItem* item) {
    if (!item) return;
    const QString shown = item->text(0);
    const auto row = static_cast<std::size_t>(item->data(0, kRowRole).toULongLong());
    std::optional<std::string> copy;
    {
        // The block limits the wait cursor to the unpacking, so it is gone before the dialog ends.
        ui::WaitCursor wait;
        copy = archive::ChooseZipMember(
            archive_, names_, row,
            std::u16string(reinterpret_cast<const char16_t*>(shown.utf16()),
                           static_cast<std::size_t>(shown.size())),
            Settings().UnzipPath);
    }
    // A member that cannot be unpacked leaves the list as it was; what the user must know
    // (no UnzipPath, a member too large) was said on the way.
    if (!copy) return;
    Settings().LastFile = *copy;
    done(kZipMemberOpened);
}

// An id without a handler is ignored.
void CZipChooser::OnCommand(int id) {
    auto it = Handlers().find(id);
    if (it != Handlers().end()) (this->*(it->second))();
}

void CZipChooser::OnDone() { done(kZipBackToList); }

void CZipChooser::OnExit() { done(kZipExit); }

void CZipChooser::OnDeleteBook() {
    if (!AskDeleteToTrash()) return;
    archive_.Close();
    if (!MoveBookToTrash(archivePath_, {})) return;
    Settings().LastFile.clear();
    done(kZipBackToList);
}

// Does not call done(), so the chooser stays open afterwards.
void CZipChooser::OnDeleteTempUnzip() { archive::AskDeleteTempUnzipFiles(Settings().UnzipPath); }

void CZipChooser::OnAbout() {
    ui::AboutDialog about(this);
    about.Run();
}

}  // namespace app
