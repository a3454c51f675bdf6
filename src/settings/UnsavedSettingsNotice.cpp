/*
 * Turns `error`, read as an errno value by the generic category, into words and shows them after
 * the path in an error message.
 */
#include "settings/UnsavedSettingsNotice.h"

#include <system_error>

#include "platform/Services.h"
#include "resources/WriteFailureTexts.h"

namespace settings {

void TellSettingsUnsaved(const std::string& path, int error) {
    const std::string text = std::string(resources::kCannotSaveSettings) + path + ": " +
                             std::generic_category().message(error);
    platform::ShowMessageText(text, platform::MessageIcon::Error);
}

}  // namespace settings
