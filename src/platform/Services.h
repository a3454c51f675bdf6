#pragma once
// The platform services the core reaches, installed once by the front end at start.
// Borrowed pointers: the front end owns the objects and keeps them alive for the run.

#include <string>
#include <string_view>

#include "platform/MessageBox.h"
#include "platform/Registry.h"

namespace platform {

struct Services {
    Registry* registry = nullptr;
    MessageBox* messageBox = nullptr;
    std::string documentsDir;    // the user's documents folder, no trailing '/'
    std::string executablePath;  // the running program's full path
};

Services& CurrentServices();

// Shows `utf8Text` through the installed message box. Without one (a command-line tool)
// the text goes to stderr and the answer is Ok or No.
MessageAnswer ShowMessageText(std::string_view utf8Text, MessageIcon icon,
                              MessageButtons buttons = MessageButtons::Ok);

}  // namespace platform
