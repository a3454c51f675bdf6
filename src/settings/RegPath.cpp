/*
 * Turns a one-text registry path into its root, key and value name, and reads or writes string
 * values through it. ReadString and WriteString both start with Parse and touch the registry only
 * when it succeeds.
 */
#include "settings/RegPath.h"

#include <array>
#include <utility>

#include "platform/AsciiCase.h"
#include "platform/Utf.h"

namespace settings {
namespace {

using platform::RegRoot;
using platform::RegType;
using platform::RegValue;

constexpr std::array<std::pair<std::string_view, RegRoot>, 3> kRoots = {{
    {"HKLM\\", RegRoot::LocalMachine},
    {"HKCU\\", RegRoot::CurrentUser},
    {"HKCR\\", RegRoot::ClassesRoot},
}};

// The longest path, in UTF-16 units, that the handheld's path buffer held.
constexpr std::size_t kMaxPathUnits = 299;
// A query into the handheld's read buffer fails when the data does not fit.
constexpr std::size_t kReadBufferBytes = 4096;

}  // namespace

std::optional<RegPathParts> RegPath::Parse(std::string_view path) {
    if (path.size() < 5 || platform::Utf8ToUtf16(path).size() > kMaxPathUnits) return std::nullopt;
    for (const auto& [prefix, root] : kRoots) {
        if (!platform::EqualsIgnoringAsciiCase(path.substr(0, 5), prefix)) continue;
        std::size_t last = path.rfind('\\');
        // The matched prefix ends in a backslash at index 4, so `last` is at least 4 here. For
        // "HKCR\.qrk\Default" it is 9, which gives key ".qrk" and name "Default"; for "HKCU\Font"
        // it is 4, and the key stays empty.
        std::string key = last > 4 ? std::string(path.substr(5, last - 5)) : std::string();
        return RegPathParts{root, std::move(key), std::string(path.substr(last + 1))};
    }
    return std::nullopt;
}

bool RegPath::ReadString(platform::Registry& registry, std::string_view path, std::string& text) {
    std::optional<RegPathParts> parts = Parse(path);
    RegValue value;
    if (!parts || !registry.QueryValue(parts->root, parts->key, parts->name, value)) return false;
    // The limit applies to the stored bytes, not to the length of the converted text.
    if (value.type != RegType::String || value.bytes.size() > kReadBufferBytes) return false;
    text = value.AsString();
    return true;
}

bool RegPath::WriteString(platform::Registry& registry, std::string_view path,
                          std::string_view text) {
    std::optional<RegPathParts> parts = Parse(path);
    if (!parts) return false;
    if (!registry.KeyExists(parts->root, parts->key) &&
        !registry.CreateKey(parts->root, parts->key))
        return false;
    // The flush runs only after the value was set, and both must succeed.
    return registry.SetValue(parts->root, parts->key, parts->name, RegValue::String(text)) &&
           registry.Flush();
}

}  // namespace settings
