#include "ui/RunSettings.h"

#include "platform/Services.h"
#include "settings/MimeAppsList.h"
#include "ui/SettingsSheet.h"

namespace ui {

std::optional<settings::SettingsChange> RunSettings(QWidget* owner,
                                                    const settings::OpenBookState& book) {
    if (SettingsSheet* open = SettingsSheet::Running()) {
        open->raise();
        open->activateWindow();
        return std::nullopt;
    }
    settings::ReaderSettings& current = settings::ReaderSettings::Instance();
    settings::FileAssociations& associations = settings::FileAssociations::Instance();
    const settings::SettingsSnapshot before{current, associations};
    {
        SettingsSheet sheet(current, associations, owner);
        sheet.Run();
    }
    const settings::SettingsChange change =
        settings::CompareSettings(before, {current, associations}, book);
    if (platform::Registry* registry = platform::CurrentServices().registry) {
        settings::DesktopDefaults desktop(*registry, settings::MimeAppsList::DefaultPath());
        settings::ApplyStoredChanges(change, current, associations, *registry, &desktop);
    }
    return change;
}

}  // namespace ui
