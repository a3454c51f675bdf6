#pragma once
// The platform services the core reaches, installed once by the front end at start.
// Borrowed pointers: the front end owns the objects and keeps them alive for the run.

#include <string>
#include <string_view>

#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "resources/Text.h"

namespace platform {

struct Services {
    Registry* registry = nullptr;
    MessageBox* messageBox = nullptr;
    std::string documentsDir;    // the user's documents folder, no trailing '/'
    std::string executablePath;  // the running program's full path
    // The text in the interface's language; without it the source is shown.
    std::string (*translate)(const resources::Text& text) = nullptr;
};

Services& CurrentServices();

// `text` as the user reads it, through the installed translation.
std::string Shown(const resources::Text& text);

// Shows string-table text `stringId` through the installed message box. Without one
// (a command-line tool) the text goes to stderr and the answer is Ok or No.
MessageAnswer ShowMessage(int stringId, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok);
MessageAnswer ShowMessageText(std::string_view utf8Text, MessageIcon icon,
                              MessageButtons buttons = MessageButtons::Ok);

}  // namespace platform
