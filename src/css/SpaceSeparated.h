#pragma once
// Lists of words separated by white space, as class and rel attributes hold them.

#include <cstddef>
#include <string_view>

namespace css {

inline bool IsSpaceChar(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Calls `each` with every word of `list`; stops early when `each` returns true, and says
// whether it did.
template <class Each>
bool ForEachWord(std::string_view list, Each each) {
    for (std::size_t at = 0; at < list.size();) {
        while (at < list.size() && IsSpaceChar(list[at])) ++at;
        std::size_t end = at;
        while (end < list.size() && !IsSpaceChar(list[end])) ++end;
        if (end > at && each(list.substr(at, end - at))) return true;
        at = end;
    }
    return false;
}

}  // namespace css
