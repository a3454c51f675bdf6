/*
 * Tells a book's first save failure and swallows the later ones; the flag goes up before the
 * message is shown, so a Report arriving meanwhile returns at once.
 */
#include "annotations/SaveFailureNotice.h"

#include <string>
#include <system_error>

#include "platform/Services.h"
#include "resources/StringTable.h"

namespace annotations {

void SaveFailureNotice::Report(int error) {
    if (told_) return;
    told_ = true;
    const std::string text =
        resources::Shown(resources::kCannotSaveAnnotations) + std::generic_category().message(error);
    platform::ShowMessageText(text, platform::MessageIcon::Error, platform::MessageButtons::Ok);
}

}  // namespace annotations
