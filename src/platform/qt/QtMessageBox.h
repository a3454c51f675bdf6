#pragma once
// The message box of the program: caption "Quirel", owned by the active window, run
// through RunModal.

#include "platform/MessageBox.h"

namespace platform::qt {

class QtMessageBox : public platform::MessageBox {
public:
    MessageAnswer Show(std::string_view utf8Text, MessageIcon icon,
                       MessageButtons buttons) override;
};

}  // namespace platform::qt
