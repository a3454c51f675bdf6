#pragma once
// The texts confirmed in the Find dialog during this run, oldest first, each in the form
// first used. Not saved.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace search {

class FindHistory {
public:
    // Appends `text` unless an entry equals it without regard to case. An empty text is
    // recorded like any other, as the dialog always did.
    void Record(std::u16string_view text);
    std::span<const std::u16string> entries() const { return entries_; }

private:
    std::vector<std::u16string> entries_;
};

}  // namespace search
