#pragma once
// The links a chapter's text carries, read from its inline codes.

#include <string>
#include <utility>
#include <vector>

#include "layout/InlineCodes.h"

namespace formats_testing {

// Each link's kind (chapter or name-tag link) and target, in the order of the text.
inline std::vector<std::pair<char16_t, char16_t>> LinksOf(const std::u16string& text) {
    using namespace layout;
    std::vector<std::pair<char16_t, char16_t>> links;
    for (std::size_t i = 0; i + 3 < text.size(); ++i) {
        if (text[i] == kSpanEnd) i += kSpanEndLength - 1;
        if (text[i] != kCodeStart) continue;
        if (text[i + 1] == kCodeChapterLink || text[i + 1] == kCodeNameLink)
            links.emplace_back(text[i + 1], text[i + 2]);
        i += CodeLength(text[i + 1], text[i + 2]) - 1;
    }
    return links;
}

}  // namespace formats_testing
