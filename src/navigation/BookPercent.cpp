/*
 * Converts both ways between a place in a chapter and a percentage of the book by adding up the
 * weights of the chapters before it. Both directions truncate to a whole percent, so a round trip
 * can come back one lower.
 */
#include "navigation/BookPercent.h"

#include <algorithm>
#include <numeric>

namespace navigation {
namespace {

std::uint64_t Total(std::span<const std::uint64_t> weights) {
    return std::accumulate(weights.begin(), weights.end(), std::uint64_t{0});
}

}  // namespace

std::int32_t BookPercent(std::span<const std::uint64_t> weights, std::uint32_t chapter,
                         std::int32_t percentInChapter) {
    const std::uint64_t total = Total(weights);
    if (total == 0 || chapter >= weights.size()) return 0;
    const std::uint64_t before = Total(weights.first(chapter));
    const auto inChapter = static_cast<std::uint64_t>(std::clamp(percentInChapter, 0, 100));
    // Weights 100 and 300 with chapter 1 at 50 give (100 + 150) * 100 / 400 = 62.5, returned as
    // 62.
    const long double place = before + weights[chapter] * inChapter / 100.0L;
    return std::clamp(static_cast<std::int32_t>(place * 100 / total), 0, 100);
}

ChapterPercent PlaceAtPercent(std::span<const std::uint64_t> weights, std::int64_t percent) {
    const std::uint64_t total = Total(weights);
    if (total == 0 || weights.empty()) return {};
    const long double place = total * std::clamp<std::int64_t>(percent, 0, 100) / 100.0L;
    std::uint64_t before = 0;
    for (std::uint32_t chapter = 0; chapter < weights.size(); ++chapter) {
        const std::uint64_t after = before + weights[chapter];
        // A place exactly on a boundary opens the next chapter; at 100 percent no chapter lies
        // beyond, so the last one takes it.
        if (place < after || chapter + 1 == weights.size()) {
            const long double into = weights[chapter] ? (place - before) * 100 / weights[chapter] : 0;
            return {chapter, std::clamp(static_cast<std::int32_t>(into), 0, 100)};
        }
        before = after;
    }
    return {};
}

}  // namespace navigation
