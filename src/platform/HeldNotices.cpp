#include "platform/HeldNotices.h"

#include <utility>

#include "platform/Services.h"

namespace platform {

HeldNotices::HeldNotices(std::string questionLead)
    : questionLead_(std::move(questionLead)), previous_(CurrentServices().messageBox) {
    CurrentServices().messageBox = this;
}

HeldNotices::~HeldNotices() { CurrentServices().messageBox = previous_; }

MessageAnswer HeldNotices::Show(std::string_view utf8Text, MessageIcon icon, MessageButtons buttons) {
    any_ = true;
    if (buttons == MessageButtons::Ok) {
        held_.push_back({std::string(utf8Text), icon});
        return MessageAnswer::Ok;
    }
    CurrentServices().messageBox = previous_;
    const MessageAnswer answer = ShowMessageText(questionLead_ + "\n" + std::string(utf8Text), icon, buttons);
    CurrentServices().messageBox = this;
    return answer;
}

void HeldNotices::ShowHeld(const std::string& leadLine) {
    std::vector<Notice> held = std::move(held_);
    held_.clear();
    CurrentServices().messageBox = previous_;
    for (const Notice& notice : held) ShowMessageText(leadLine + "\n" + notice.text, notice.icon, MessageButtons::Ok);
    CurrentServices().messageBox = this;
}

}  // namespace platform
