#pragma once
// The registry's keys and values in memory, with its naming rules: key and value names
// compare without regard to ASCII case and keep the case they were first written with, and
// creating a key creates every missing parent.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Registry.h"

namespace platform {

struct RegistryEntry {
    std::string name;  // as first written
    RegValue value;
};

struct RegistryKey {
    std::string path;     // as first written, components joined by '\'; empty for the root
    bool listed = false;  // created for itself, not only as a parent of another key
    std::map<std::string, RegistryEntry> values;  // by ASCII-lower-case name
};

class RegistryTree {
public:
    using KeyId = std::pair<RegRoot, std::string>;  // the root and the lower-case path

    // Borrowed; nullptr when the key does not exist. The root ("") is there once anything
    // below it has been created.
    const RegistryKey* Find(RegRoot root, std::string_view key) const;
    // Creates the key and its missing parents; a new component takes the case of an existing
    // parent. Borrowed; nullptr when `key` is not a valid key path.
    RegistryKey* Create(RegRoot root, std::string_view key);
    // Creates the key when missing; false when the key path or the value name is not valid.
    bool Set(RegRoot root, std::string_view key, std::string_view name, const RegValue& value);

    // Every key, parents included, in order of root and lower-case path.
    const std::map<KeyId, RegistryKey>& Keys() const { return keys_; }

    // Components are non-empty UTF-8 without control characters; "" is the root.
    static bool IsValidKeyPath(std::string_view key);
    // Any UTF-8 without NUL.
    static bool IsValidValueName(std::string_view name);

private:
    std::map<KeyId, RegistryKey> keys_;
};

}  // namespace platform
