/*
 * Compares a confirmed text with the kept ones by their upper-cased forms, so "CAT" after "Cat"
 * adds nothing.
 */
#include "search/FindHistory.h"

#include <algorithm>

#include "search/UpperCase.h"

namespace search {

void FindHistory::Record(std::u16string_view text) {
    bool known = std::any_of(entries_.begin(), entries_.end(), [text](const std::u16string& entry) {
        return EqualsIgnoringCase(entry, text);
    });
    if (!known) entries_.emplace_back(text);
}

}  // namespace search
