#pragma once
// Registry names and the class name "Quirel" compare without regard to ASCII case only;
// other letters compare as they are.

#include <string>
#include <string_view>

namespace platform {

std::string AsciiLower(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace platform
