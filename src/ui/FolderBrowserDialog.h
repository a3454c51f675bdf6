#pragma once
// The folder browser (dialog 113): the tree of folders from the root folder, each folder
// listed when it is expanded and forgotten when it is collapsed, so the listing is fresh
// each time. Only a selection made with the mouse becomes the result: moving through the
// tree with the keyboard alone leaves it as it was.

#include <QDialog>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;

namespace ui {

class FolderBrowserDialog : public QDialog {
    Q_OBJECT
public:
    explicit FolderBrowserDialog(QWidget* owner, const std::string& rootFolder = "/");

    // Runs the dialog through the modal seam; QDialog::Accepted for OK.
    int Run();
    // The folder chosen last, ending with '/'; empty until a folder is clicked.
    const std::string& resultPath() const { return resultPath_; }
    QTreeWidget* Tree() const { return tree_; }
    // Starts the tree again at `rootFolder`, expanded.
    void SetRootFolder(const std::string& rootFolder);

    // The full path of the folder `item` stands for, ending with '/'.
    static std::string BuildItemPath(const QTreeWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillFolder(QTreeWidgetItem* item);
    QTreeWidgetItem* MakeItem(const std::string& name, const std::string& path) const;
    void OnExpanded(QTreeWidgetItem* item);
    void OnCollapsed(QTreeWidgetItem* item);
    void OnSelectionChanged(QTreeWidgetItem* item);

    QTreeWidget* tree_ = nullptr;
    std::string resultPath_;
    // The tree was clicked since the last selection was taken.
    bool selectionPending_ = false;
};

}  // namespace ui
