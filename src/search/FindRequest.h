#pragma once
// What the Find dialog is opened with and what it confirms.

#include <span>
#include <string>

namespace search {

struct FindRequest {
    std::u16string text;     // in the combo box's edit field; on Find, the text confirmed
    bool downwards = true;   // the direction checked; on Find, the direction confirmed
    std::span<const std::u16string> history;  // the combo box's list, oldest first (borrowed)
};

}  // namespace search
