#pragma once
// One registry value addressed by one text: a root ("HKLM\", "HKCU\" or "HKCR\", any case),
// the key path and the value name, joined by backslashes. "HKCR\.qrk\Default" is the value
// named "Default" of key ".qrk" under HKEY_CLASSES_ROOT.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Registry.h"

namespace settings {

struct RegPathParts {
    platform::RegRoot root;
    std::string key;   // empty when the value sits directly under the root
    std::string name;
};

namespace RegPath {
std::optional<RegPathParts> Parse(std::string_view path);
// False for a bad root, a missing key or value, or a value that is not a string; `text`
// is then unchanged.
bool ReadString(platform::Registry& registry, std::string_view path, std::string& text);
// Creates the key (and its parents) when needed, then flushes; false when the root is bad,
// the key can be neither opened nor created, or the value does not reach the store.
bool WriteString(platform::Registry& registry, std::string_view path, std::string_view text);
}  // namespace RegPath

}  // namespace settings
