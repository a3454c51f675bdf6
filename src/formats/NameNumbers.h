#pragma once
// Numbers for the names a markup book uses (pictures, web addresses, name tags), given in
// the order the names are first met and kept for the whole book, at most `limit` of them:
// the 16-bit arguments of the inline codes.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace formats {

template <class Key>
class NameNumbers {
public:
    explicit NameNumbers(std::size_t limit) : limit_(limit) {}

    // The number of `key`, given now if it has none; none when every number is taken.
    std::optional<char16_t> NumberOf(const Key& key) {
        const auto found = numbers_.find(key);
        if (found != numbers_.end()) return found->second;
        if (keys_.size() >= limit_) return std::nullopt;
        const char16_t number = static_cast<char16_t>(keys_.size());
        keys_.push_back(key);
        numbers_.emplace(key, number);
        return number;
    }
    // Null for a number not given.
    const Key* KeyOf(std::uint32_t number) const {
        return number < keys_.size() ? &keys_[number] : nullptr;
    }

private:
    std::size_t limit_;
    std::map<Key, char16_t> numbers_;
    std::vector<Key> keys_;
};

}  // namespace formats
