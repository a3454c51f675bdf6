// Import Word and Note Files: a Pocket Word document or ink note, chosen in the file-open
// dialog, becomes the book.

#include <QFileDialog>

#include "app/CReaderWnd.h"
#include "platform/Services.h"
#include "platform/qt/ModalRunner.h"
#include "resources/ImportDialogTexts.h"
#include "settings/ReaderSettings.h"
#include "ui/QtText.h"

namespace app {
namespace {

// The chosen file, or empty when the dialog was cancelled.
QString ChooseWordOrNoteFile(QWidget* owner) {
    QFileDialog dialog(owner);
    dialog.setObjectName("importDialog");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({ui::FromUtf8(resources::kTextWordFiles), ui::FromUtf8(resources::kTextNotesFiles)});
    dialog.setDefaultSuffix(ui::FromUtf8(resources::kImportDefaultExtension));
    dialog.setDirectory(QString::fromStdString(platform::CurrentServices().documentsDir));
    if (platform::qt::RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

}  // namespace

void CReaderWnd::ImportWordAndNotes() {
    // The book in hand stays open until a file is chosen: Cancel leaves it as it was.
    const QString path = ChooseWordOrNoteFile(this);
    if (path.isEmpty()) return;
    settings::ReaderSettings& s = settings::ReaderSettings::Instance();
    if (!bookListShown_) CloseBook(true, true);
    // The imported file is no member of the archive read before, so OK and Select Book
    // must not lead back to that archive's list.
    archivePath_.clear();
    bookListShown_ = false;
    if (fullScreenMode_) ApplyFullScreen(true);
    ShowBookList(false, false);
    s.LastFile = path.toStdString();
    OpenBook(s.LastFile);
}

}  // namespace app
