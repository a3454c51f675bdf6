// The main window's "Setting..." command: the sheet, then what its changes ask of the book
// on screen.

#include "app/CReaderWnd.h"
#include "book/OpenFailure.h"
#include "platform/ForegroundFirst.h"
#include "platform/Services.h"
#include "settings/ZipNameChoice.h"
#include "ui/WaitCursor.h"
#include "ui/RunSettings.h"

namespace app {

namespace {

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

}  // namespace

CReaderWnd::SheetBefore CReaderWnd::SettingsBeforeSheet() const {
    const settings::ReaderSettings& s = Settings();
    return {s.Encode, s.Justify, s.UnzipEncode, s.LastPage != 0};
}

void CReaderWnd::OnSetting() {
    const settings::OpenBookState book{session_.IsOpen(), session_.IsOpen() && session_.document().isPackaged != 0, session_.document().title};
    SheetBefore before = SettingsBeforeSheet();
    // Apply takes the sheet's changes while it stays open, as OK does when it closes it.
    const auto applied = [this, &before](const settings::SettingsChange& change) {
        TakeSettingsChange(change, before);
        before = SettingsBeforeSheet();
    };
    const std::optional<settings::SettingsChange> change = ui::RunSettings(this, book, applied);
    if (!change) return;  // a sheet is open already
    TakeSettingsChange(*change, before);
}

void CReaderWnd::TakeSettingsChange(const settings::SettingsChange& change, const SheetBefore& before) {
    const settings::ReaderSettings& s = Settings();
    // The book on screen is decoded again with the choice; without one, the next book opens
    // with it.
    const bool bookSettingsChosen = s.Encode != before.encode || s.Justify != before.justify;
    if (!session_.IsOpen() && s.Encode != before.encode) encodeChosen_ = true;
    if (session_.IsOpen() && bookSettingsChosen) session_.annotations().KeepChosenSettings();
    platform::Registry* registry = platform::CurrentServices().registry;
    if (registry && s.UnzipEncode != before.unzipEncode) settings::MarkUnzipEncodeChosen(*registry);
    // What is added from now on must reach the side file at close like everything else; the
    // notes the store holds come onto the pages with a relayout.
    const bool storeOpened = !before.usedStore && s.LastPage && session_.IsOpen() &&
                             session_.annotations().OpenStoreForOpenBook();
    if (change.title) SetCaption(QString::fromStdString(*change.title));
    if (change.relayout || storeOpened) RelayoutAfterSettings(change.reload);
    ShowPage();  // a new background or text colour shows at once
}

void CReaderWnd::RelayoutAfterSettings(bool reload) {
    // A reload decodes the book again with a new encoding, or converts its markup again for
    // ruby readings; every other setting only lays the same text out again.
    if (session_.IsOpen()) platform::HoldBackgroundWork();
    if (reload && session_.IsOpen()) {
        ui::WaitCursor wait;
        if (!book::OpenOrTell(session_.bookPath(), [this] { return session_.Reload(); })) {
            CloseBook(true, false);
            ShowBookList(true, true);
            return;
        }
    }
    BuildLayout();
    if (session_.IsOpen()) session_.RelayoutKeepingPlace();
}

}  // namespace app
