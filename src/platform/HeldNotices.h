#pragma once
// For as long as it lives, the notices the program shows (a message with OK alone) are held
// rather than shown, so that they can be shown later under a line that fits the outcome of
// the work they came from: "Cannot open" only for a book that did not open. A question is
// shown at once, under the line given for it. It stands in for the installed message box
// and puts it back when it goes.

#include <string>
#include <string_view>
#include <vector>

#include "platform/MessageBox.h"

namespace platform {

class HeldNotices : public MessageBox {
public:
    explicit HeldNotices(std::string questionLead);
    ~HeldNotices() override;
    HeldNotices(const HeldNotices&) = delete;
    HeldNotices& operator=(const HeldNotices&) = delete;

    MessageAnswer Show(std::string_view utf8Text, MessageIcon icon, MessageButtons buttons) override;
    // Whether anything was shown or held.
    bool any() const { return any_; }
    // Shows the held notices, each after `leadLine`, through the message box that was
    // installed before, and forgets them.
    void ShowHeld(const std::string& leadLine);

private:
    struct Notice {
        std::string text;
        MessageIcon icon;
    };
    std::string questionLead_;
    MessageBox* previous_;
    std::vector<Notice> held_;
    bool any_ = false;
};

}  // namespace platform
