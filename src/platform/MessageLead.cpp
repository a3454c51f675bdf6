/*
 * Puts itself in as the current message box and passes each message on to the previous one with
 * its line in front; nested leads must end in reverse order.
 */
#include "platform/MessageLead.h"

#include <utility>

#include "platform/Services.h"

namespace platform {

MessageLead::MessageLead(std::string leadLine)
    : lead_(std::move(leadLine)), previous_(CurrentServices().messageBox) {
    CurrentServices().messageBox = this;
}

MessageLead::~MessageLead() { CurrentServices().messageBox = previous_; }

MessageAnswer MessageLead::Show(std::string_view utf8Text, MessageIcon icon, MessageButtons buttons) {
    shown_ = true;
    // Steps aside first, so that ShowMessageText does not come back to this box.
    CurrentServices().messageBox = previous_;
    const MessageAnswer answer = ShowMessageText(lead_ + "\n" + std::string(utf8Text), icon, buttons);
    CurrentServices().messageBox = this;
    return answer;
}

}  // namespace platform
