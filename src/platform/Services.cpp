/*
 * Holds the one Services object of the process, made on the first call, and shows messages through
 * it.
 */
#include "platform/Services.h"

#include <cstdio>

namespace platform {

Services& CurrentServices() {
    static Services services;
    return services;
}

MessageAnswer ShowMessageText(std::string_view utf8Text, MessageIcon icon,
                              MessageButtons buttons) {
    if (MessageBox* box = CurrentServices().messageBox) return box->Show(utf8Text, icon, buttons);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(utf8Text.size()), utf8Text.data());
    // Nobody can be asked here, so a question counts as declined.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

}  // namespace platform
