/*
 * Joins a string resource and the searched text into one UTF-8 message; an empty text still gives
 * a pair of quotes, with nothing between them.
 */
#include "search/NotFoundMessage.h"

#include "platform/Services.h"
#include "platform/Utf.h"
#include "resources/StringTable.h"

namespace search {

std::string NotFoundText(std::u16string_view shown) {
    std::string text = resources::Shown(resources::LoadText(resources::kStrNotFound));
    text += " \"";
    text += platform::Utf16ToUtf8(shown);
    text += '"';
    return text;
}

void ReportNotFound(std::u16string_view shown) {
    platform::ShowMessageText(NotFoundText(shown), platform::MessageIcon::Error);
}

}  // namespace search
