#pragma once
// File > Open... and File > Open Recent for the main window's File menus: the desktop's
// file dialog over the book types, starting in the folder last used, and the ten books
// opened last with Clear. A book chosen either way is handed to the window, which opens it
// as one chosen on the Select Book screen.

#include <QObject>
#include <QString>
#include <vector>

#include "settings/RecentBooks.h"

class QAction;
class QMenu;

namespace app {

class OpenCommands : public QObject {
    Q_OBJECT
public:
    explicit OpenCommands(QObject* parent);

    // Puts the window's Open... action and an Open Recent menu ending in its Clear action
    // at the top of `fileMenu`.
    void AddTo(QMenu* fileMenu, QAction* open, QAction* clear);
    // Runs the file dialog over `owner`; the chosen book, or empty when cancelled.
    QString ChooseBook(QWidget* owner);
    // A book opened from wherever it came: it heads Open Recent from now on.
    void BookOpened(const QString& path);
    void ClearRecent();
    // A book deleted leaves the list.
    void Forget(const std::string& path);
    const settings::RecentBooks& recent() const { return recent_; }

signals:
    void recentChosen(const QString& path);

private:
    void FillRecentMenus();
    // Books deleted or moved away since the list was made leave it as the menu opens.
    void DropMissingBooks();
    void Save();
    static QString BookFilter();

    settings::RecentBooks recent_;
    struct RecentMenu {
        QMenu* menu;
        QAction* clear;
    };
    std::vector<RecentMenu> recentMenus_;
};

}  // namespace app
