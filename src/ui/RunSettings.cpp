#include "ui/RunSettings.h"

#include "platform/Services.h"
#include "settings/MimeAppsList.h"
#include "ui/SettingsSheet.h"

namespace ui {

namespace {

// Compares the settings with `before`, runs the association switches and saves what
// changed.
settings::SettingsChange Commit(const settings::SettingsSnapshot& before, const settings::OpenBookState& book) {
    settings::ReaderSettings& current = settings::ReaderSettings::Instance();
    settings::FileAssociations& associations = settings::FileAssociations::Instance();
    settings::KeepSheetChoicesForNewBooks(before.settings, current);
    const settings::SettingsChange change = settings::CompareSettings(before, {current, associations}, book);
    if (platform::Registry* registry = platform::CurrentServices().registry) {
        settings::DesktopDefaults desktop(*registry, settings::MimeAppsList::DefaultPath());
        settings::ApplyStoredChanges(change, current, associations, *registry, &desktop);
    }
    return change;
}

}  // namespace

std::optional<settings::SettingsChange> RunSettings(
    QWidget* owner, const settings::OpenBookState& book,
    const std::function<void(const settings::SettingsChange&)>& applied) {
    // Checked before the snapshot is taken; the empty optional tells this case apart from a
    // cancelled sheet, which gives a default change.
    if (SettingsSheet* open = SettingsSheet::Running()) {
        open->raise();
        open->activateWindow();
        return std::nullopt;
    }
    settings::ReaderSettings& current = settings::ReaderSettings::Instance();
    settings::FileAssociations& associations = settings::FileAssociations::Instance();
    settings::SettingsSnapshot before{current, associations};
    int result = QDialog::Rejected;
    {
        // The sheet holds references to the live settings, and its scope ends before they are
        // restored or committed below.
        SettingsSheet sheet(current, associations, owner);
        sheet.SetApply([&] {
            const settings::SettingsChange change = Commit(before, book);
            // Moved forward before the callback runs. If Apply is followed by Cancel, the applied
            // values stay, and if by OK, the last commit compares only against them.
            before = {current, associations};
            if (applied) applied(change);
        });
        result = sheet.Run();
    }
    if (result != QDialog::Accepted) {
        // What the open sheet changed at once (colours, spacing, the unzip folder) goes too.
        current = before.settings;
        associations = before.associations;
        return settings::SettingsChange{};
    }
    return Commit(before, book);
}

}  // namespace ui
