#pragma once
// The zip member chooser: a dialog over the main window that lists an archive's book
// members with their sizes and ratios. Choosing one (a click, or Enter) unpacks it into
// UnzipPath and ends the chooser; its "File" menu deletes the archive or the temporary
// copies, shows About, or ends the reader.

#include <QDialog>
#include <map>
#include <string>

#include "archive/ZipArchive.h"
#include "archive/ZipNameTable.h"

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace app {

// How a run of the chooser ended.
enum ZipChooserResult : int {
    kZipClosed = 0,        // closed otherwise: the close button, Escape, the program's end
    kZipMemberOpened = 1,  // a member was unpacked and LastFile names the copy
    kZipBackToList = 2,    // back to the Select Book screen
    kZipExit = 40005,      // end the reader
};

class CZipChooser : public QDialog {
    Q_OBJECT
public:
    // Over the archive at `archivePath`.
    CZipChooser(QWidget* owner, std::string archivePath);
    ~CZipChooser() override;

    // Opens the archive and runs the chooser through the modal seam until it ends; the
    // archive is closed afterwards. An archive that cannot be opened shows "Zip File
    // Error!" and gives kZipBackToList at once.
    int Run();
    // Runs the handler of command `id` of the chooser's menu or its OK button.
    void OnCommand(int id);

    QTreeWidget* List() const { return list_; }
    QMenu* FileMenu() const { return fileMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Handler = void (CZipChooser::*)();
    static const std::map<int, Handler>& Handlers();

    void BuildMenu();
    void BuildList();
    void FillList();
    // The names' encoding: "Zip File Encode" once the user chose it, else told from the
    // archive's names, else that setting.
    std::uint32_t NameEncode();
    void SetColumnWidths();
    void Choose(QTreeWidgetItem* item);

    // Command handlers.
    void OnDone();
    void OnExit();
    void OnDeleteBook();
    void OnDeleteTempUnzip();
    void OnAbout();

    std::string archivePath_;
    archive::ZipArchive archive_;
    // The stored names of the rows listed, each row's by its number.
    archive::ZipNameTable names_;
    QTreeWidget* list_ = nullptr;
    QMenu* fileMenu_ = nullptr;
};

}  // namespace app
