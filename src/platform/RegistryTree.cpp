/*
 * Keeps the keys of all roots in one flat ordered map, where nesting exists only in the paths. The
 * lower-case path identifies a key, while the node holds the spelling first written. Set goes
 * through Create, which checks the path before it inserts anything.
 */
#include "platform/RegistryTree.h"

#include "platform/AsciiCase.h"
#include "platform/Utf.h"

namespace platform {
namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

}  // namespace

bool RegistryTree::IsValidKeyPath(std::string_view key) {
    if (key.empty()) return true;
    if (!IsValidUtf8(key) || key.front() == '\\' || key.back() == '\\') return false;
    // With the test of both ends above, this rules out empty components.
    if (key.find("\\\\") != std::string_view::npos) return false;
    for (char c : key)
        if (IsControl(c)) return false;
    return true;
}

bool RegistryTree::IsValidValueName(std::string_view name) {
    return IsValidUtf8(name) && name.find('\0') == std::string_view::npos;
}

const RegistryKey* RegistryTree::Find(RegRoot root, std::string_view key) const {
    auto it = keys_.find({root, AsciiLower(key)});
    return it == keys_.end() ? nullptr : &it->second;
}

RegistryKey* RegistryTree::Create(RegRoot root, std::string_view key) {
    if (!IsValidKeyPath(key)) return nullptr;
    // Map nodes stay in place when others are inserted, so `node` and `parentPath` remain valid
    // through the loop. With "SOFTWARE" present, creating "Software\New" finds "software" and then
    // adds "software\new" with the path "SOFTWARE\New".
    RegistryKey* node = &keys_[{root, std::string()}];
    std::string lowerPath;
    for (std::size_t start = 0; start < key.size();) {
        std::size_t end = std::min(key.find('\\', start), key.size());
        std::string_view component = key.substr(start, end - start);
        const std::string& parentPath = node->path;
        if (!lowerPath.empty()) lowerPath.push_back('\\');
        lowerPath += AsciiLower(component);
        auto [it, inserted] = keys_.try_emplace({root, lowerPath});
        if (inserted)
            it->second.path = parentPath.empty() ? std::string(component)
                                                 : parentPath + "\\" + std::string(component);
        node = &it->second;
        start = end + 1;
    }
    // Only the last component is marked; a key first made as a parent gets the mark when it is
    // later created itself.
    if (!key.empty()) node->listed = true;
    return node;
}

bool RegistryTree::Set(RegRoot root, std::string_view key, std::string_view name,
                       const RegValue& value) {
    // Tested before Create, so that a refused name leaves no new key behind.
    if (!IsValidValueName(name)) return false;
    RegistryKey* node = Create(root, key);
    if (!node) return false;
    auto [it, inserted] = node->values.try_emplace(AsciiLower(name));
    if (inserted) it->second.name = std::string(name);
    it->second.value = value;
    return true;
}

}  // namespace platform
