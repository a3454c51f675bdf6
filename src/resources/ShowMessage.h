#pragma once
// A message of the string table, shown through the message box in service.

#include "platform/MessageBox.h"

namespace resources {

// Shows string-table text `stringId` through the installed message box. Without one
// (a command-line tool) the text goes to stderr and the answer is Ok or No.
platform::MessageAnswer ShowMessage(int stringId, platform::MessageIcon icon,
                                    platform::MessageButtons buttons = platform::MessageButtons::Ok);

}  // namespace resources
