/*
 * Collects the positions of a typed text in a book and serves them as rows of a list. HitAt and
 * Lines both follow the order of hits_, so row n of the lines belongs to hit n.
 */
#include "search/Collection.h"

#include "search/ContextLine.h"
#include "search/TextSearch.h"
#include "search/UpperCase.h"

namespace search {

// hits_ is cleared only after the empty-text check.
CollectOutcome Collection::Collect(std::span<const char16_t> text, std::u16string_view typed) {
    SetText(typed);
    if (text_.empty()) return CollectOutcome::EmptyText;
    std::u16string pattern = UpperCase(text_);
    hits_.clear();
    std::uint32_t cursor = 0;
    while (hits_.size() < kMaxCollectHits) {
        std::optional<std::uint32_t> hit = SearchForward(text, cursor, pattern);
        if (!hit) break;
        hits_.push_back(*hit);
        // Continues after the whole match, so hits do not overlap: a hit at 10 with a pattern of 3
        // units resumes at 13.
        cursor = *hit + static_cast<std::uint32_t>(pattern.size());
    }
    return hits_.empty() ? CollectOutcome::NotFound : CollectOutcome::Found;
}

std::optional<std::uint32_t> Collection::HitAt(std::size_t row) const {
    if (row >= hits_.size()) return std::nullopt;
    return hits_[row];
}

// Pass the same text that Collect searched, because the hits are positions in it.
std::vector<std::u16string> Collection::Lines(std::span<const char16_t> text) const {
    std::vector<std::u16string> lines;
    lines.reserve(hits_.size());
    for (std::uint32_t hit : hits_) lines.push_back(ContextLine(text, hit));
    return lines;
}

}  // namespace search
