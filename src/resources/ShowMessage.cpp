/*
 * Looks up the text by number and passes it on with the icon and buttons; an unknown number gives
 * an empty message.
 */
#include "resources/ShowMessage.h"

#include "platform/Services.h"
#include "resources/StringTable.h"

namespace resources {

platform::MessageAnswer ShowMessage(int stringId, platform::MessageIcon icon,
                                    platform::MessageButtons buttons) {
    return platform::ShowMessageText(LoadString(stringId), icon, buttons);
}

}  // namespace resources
