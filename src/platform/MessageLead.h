#pragma once
// For as long as it lives, every message the program shows starts with a given line (the
// name of the book a load is about, say), and it is known whether any was shown. It stands
// in for the installed message box and puts it back when it goes.

#include <string>
#include <string_view>

#include "platform/MessageBox.h"

namespace platform {

class MessageLead : public MessageBox {
public:
    explicit MessageLead(std::string leadLine);
    ~MessageLead() override;
    MessageLead(const MessageLead&) = delete;
    MessageLead& operator=(const MessageLead&) = delete;

    MessageAnswer Show(std::string_view utf8Text, MessageIcon icon, MessageButtons buttons) override;
    bool anyShown() const { return shown_; }

private:
    std::string lead_;
    MessageBox* previous_;
    bool shown_ = false;
};

}  // namespace platform
