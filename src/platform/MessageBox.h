#pragma once
// The one way the program asks the user something or tells them of a failure. The caption
// is always string 1 ("Quirel"); the owner is the active window.

#include <string_view>

namespace platform {

enum class MessageIcon { None, Information, Question, Warning, Error };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MessageAnswer Show(std::string_view utf8Text, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

}  // namespace platform
