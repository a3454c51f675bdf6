#pragma once
// The Select Book screen's list: the books in a folder and its subfolders, sortable by
// name, folder, size and date, filled a batch at a time. It raises three events: a book
// was chosen (double click or Enter), a book's file was deleted (Delete key or the context
// menu, after a confirmation), and the folder shown changed.

#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QToolButton;
class QTreeWidget;

namespace platform {
class BookFolderScan;
}

namespace app {

class BookList : public QWidget {
    Q_OBJECT
public:
    // `allFoldersPath` is the documents folder, shown as "All Folders".
    BookList(const QString& allFoldersPath, QWidget* parent = nullptr);
    ~BookList() override;

    // Chooses the folder whose books Refresh lists; an empty folder means "All Folders".
    void SetFolder(const QString& folder);
    QString Folder() const { return folder_; }
    // Lists the folder again (the settings may have changed what is listed).
    void Refresh();
    bool IsFilling() const { return scan_ != nullptr; }
    QTreeWidget* View() const { return view_; }
    // Asks, then deletes the selected book's file. True when a file was deleted.
    bool DeleteSelected();

signals:
    void itemChosen(const QString& path);
    void itemDeleted(const QString& path);
    void folderChanged(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillFolderBox();
    void FillBatch();
    void OnFolderPicked(int index);
    void BrowseFolder();
    void ShowContextMenu(const QPoint& at);
    QString SelectedPath() const;

    QString allFoldersPath_;
    QString folder_;
    QComboBox* folderBox_ = nullptr;
    QToolButton* browseButton_ = nullptr;
    QTreeWidget* view_ = nullptr;
    QLabel* hint_ = nullptr;
    QTimer fillTimer_;
    std::unique_ptr<platform::BookFolderScan> scan_;
};

}  // namespace app
