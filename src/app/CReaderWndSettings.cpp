// The main window's "Setting..." command: the sheet, then what its changes ask of the book
// on screen.

#include "app/CReaderWnd.h"
#include "ui/WaitCursor.h"
#include "ui/RunSettings.h"

namespace app {

void CReaderWnd::OnSetting() {
    const bool bookOpen = session_.IsOpen();
    const settings::OpenBookState book{bookOpen, bookOpen && session_.document().isPackaged != 0,
                                       session_.document().title};
    const std::uint32_t encodeBefore = settings::ReaderSettings::Instance().Encode;
    const bool usedStore = settings::ReaderSettings::Instance().LastPage != 0;
    const std::optional<settings::SettingsChange> change = ui::RunSettings(this, book);
    if (!change) return;  // a sheet is open already
    // The book on screen is decoded again with the choice; without one, the next book opens
    // with it.
    if (!bookOpen && settings::ReaderSettings::Instance().Encode != encodeBefore) encodeChosen_ = true;
    // What is added from now on must reach the side file at close like everything else; the
    // notes the store holds come onto the pages with a relayout.
    const bool storeOpened = !usedStore && settings::ReaderSettings::Instance().LastPage &&
                             session_.IsOpen() && session_.annotations().OpenStoreForOpenBook();
    if (change->title) SetCaption(QString::fromStdString(*change->title));
    if (change->relayout || storeOpened) RelayoutAfterSettings(change->reload);
    ShowPage();  // a new background or text colour shows at once
}

void CReaderWnd::RelayoutAfterSettings(bool reload) {
    // A reload brings back the line ends smart line feed joined and the units vertical
    // writing turned, or decodes the book again with a new encoding.
    if (reload && session_.IsOpen()) {
        ui::WaitCursor wait;
        if (!session_.Reload()) {
            CloseBook(true, false);
            ShowBookList(true, true);
            return;
        }
    }
    BuildLayout();
    if (session_.IsOpen()) session_.RelayoutKeepingPlace();
}

}  // namespace app
