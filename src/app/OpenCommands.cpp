#include "app/OpenCommands.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include "platform/BookKinds.h"
#include "platform/Services.h"
#include "platform/qt/ModalRunner.h"
#include "resources/CommandIds.h"
#include "resources/DesktopTexts.h"
#include "ui/QtText.h"
#include "ui/UiText.h"

namespace app {

OpenCommands::OpenCommands(QObject* parent) : QObject(parent) {
    if (platform::Registry* registry = platform::CurrentServices().registry) recent_.Load(*registry);
}

void OpenCommands::AddTo(QMenu* fileMenu, QAction* open, QAction* clear) {
    QAction* first = fileMenu->actions().isEmpty() ? nullptr : fileMenu->actions().first();
    open->setShortcut(QKeySequence::Open);
    fileMenu->insertAction(first, open);
    auto* menu = new QMenu(ui::UiText(resources::kTextOpenRecent), fileMenu);
    menu->setObjectName("openRecentMenu");
    fileMenu->insertMenu(first, menu);
    fileMenu->insertSeparator(first);
    recentMenus_.push_back({menu, clear});
    connect(menu, &QMenu::aboutToShow, this, &OpenCommands::DropMissingBooks);
    FillRecentMenus();
}

QString OpenCommands::BookFilter() {
    QStringList patterns;
    for (const platform::BookKind& kind : platform::AllBookKinds())
        if (kind.format != platform::BookFormat::ZipArchive)
            patterns << "*." + QString::fromLatin1(kind.extension.data(), static_cast<qsizetype>(kind.extension.size()));
    patterns << "*.zip";
    return ui::UiText(resources::kTextBookFilter) + " (" + patterns.join(' ') + ")";
}

QString OpenCommands::ChooseBook(QWidget* owner) {
    QFileDialog dialog(owner, ui::UiText(resources::kTextOpenDialogTitle));
    dialog.setObjectName("openBookDialog");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({BookFilter(), ui::UiText(resources::kTextAllFilesFilter)});
    const QString folder = QString::fromStdString(recent_.openFolder());
    dialog.setDirectory(!folder.isEmpty() && QDir(folder).exists()
                            ? folder
                            : QString::fromStdString(platform::CurrentServices().documentsDir));
    if (platform::qt::RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
    recent_.SetOpenFolder(QFileInfo(chosen).absolutePath().toStdString());
    Save();
    return chosen;
}

void OpenCommands::BookOpened(const QString& path) {
    recent_.Add(QFileInfo(path).absoluteFilePath().toStdString());
    Save();
    FillRecentMenus();
}

void OpenCommands::Forget(const std::string& path) {
    if (!recent_.RemoveIf([&](const std::string& book) { return book == path; })) return;
    Save();
    FillRecentMenus();
}

void OpenCommands::DropMissingBooks() {
    if (!recent_.RemoveIf([](const std::string& book) { return !QFileInfo::exists(QString::fromStdString(book)); }))
        return;
    Save();
    FillRecentMenus();
}

void OpenCommands::ClearRecent() {
    recent_.Clear();
    Save();
    FillRecentMenus();
}

// Without a registry the list lasts only as long as this object.
void OpenCommands::Save() {
    if (platform::Registry* registry = platform::CurrentServices().registry) recent_.Save(*registry);
}

void OpenCommands::FillRecentMenus() {
    for (const RecentMenu& recent : recentMenus_) {
        // actions() returns a copy of the list, so removing from the menu does not disturb the
        // loop.
        for (QAction* action : recent.menu->actions()) {
            recent.menu->removeAction(action);
            // Deleted later because a rebuild can run inside this very action's triggered signal,
            // when recentChosen leads to BookOpened. The clear action is the caller's and is put
            // back below.
            if (action != recent.clear) action->deleteLater();
        }
        const std::vector<std::string>& books = recent_.books();
        // Index 0 gets the digit 1 and index 9 gets 0, as (9 + 1) % 10 is 0. Ampersands in a path
        // are doubled so that they show instead of marking a key.
        for (std::size_t i = 0; i < books.size(); ++i) {
            const QString path = QString::fromStdString(books[i]);
            // Numbered as desktop menus number them: the digit is the item's key.
            const QString text = QString("&%1 %2").arg((i + 1) % 10).arg(QString(path).replace('&', "&&"));
            QAction* item = recent.menu->addAction(text);
            item->setData(resources::kCmdRecentFirst + static_cast<int>(i));
            connect(item, &QAction::triggered, this, [this, path] { emit recentChosen(path); });
        }
        if (!books.empty()) recent.menu->addSeparator();
        recent.menu->addAction(recent.clear);
        recent.clear->setEnabled(!books.empty());
    }
}

}  // namespace app
