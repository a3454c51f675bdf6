#include "search/TextSearch.h"

#include <algorithm>

#include "search/Barrier.h"
#include "search/UpperCase.h"

namespace search {
namespace {

// Every unit of these values is a barrier, so a pattern that holds one matches nothing.
bool HoldsBarrierUnit(std::u16string_view pattern) {
    return std::any_of(pattern.begin(), pattern.end(),
                       [](char16_t unit) { return BarrierLength(unit) != 0; });
}

// The scan stops only where a match could start or a barrier changes where the next unit
// stands; a joined line does neither, since the pattern cannot hold one.
class StopFinder {
public:
    explicit StopFinder(char16_t first)
        : capital_(first),
          small_(first >= u'A' && first <= u'Z' ? static_cast<char16_t>(first + 0x20) : first) {}

    bool IsStop(char16_t unit) const {
        return unit == capital_ || unit == small_ || static_cast<char16_t>(unit - 1) < 2;
    }

    // The first stop in [at, end), or end.
    std::size_t Next(const char16_t* units, std::size_t at, std::size_t end) const {
        // Whole blocks are tested without branching so that the compiler can test many units
        // at once; most of a chapter is passed over here.
        constexpr std::size_t kBlock = 32;
        while (end - at >= kBlock && !BlockHasStop(units + at)) at += kBlock;
        while (at < end && !IsStop(units[at])) ++at;
        return at;
    }

private:
    bool BlockHasStop(const char16_t* block) const {
        unsigned any = 0;
        for (std::size_t i = 0; i < 32; ++i) any |= IsStop(block[i]) ? 1u : 0u;
        return any != 0;
    }

    char16_t capital_;
    char16_t small_;
};

struct Scan {
    std::span<const char16_t> text;
    std::u16string_view pattern;

    // Where the comparison at candidate `c` leaves the scan: the match found (`matched`),
    // the end of the text (`exhausted`), or the next candidate.
    struct Step {
        std::size_t next;
        bool matched;
        bool exhausted;
    };

    Step Compare(std::size_t c) const {
        for (std::size_t k = 0; k < pattern.size(); ++k) {
            if (c + k >= text.size()) return {c, false, true};
            char16_t unit = text[c + k];
            if (std::size_t barrier = BarrierLength(unit)) return {c + k + barrier, false, false};
            if (FoldTextUnit(unit) != pattern[k]) return {c + 1, false, false};
        }
        return {c, true, false};
    }

    std::optional<std::uint32_t> First(std::size_t from) const {
        StopFinder stops(pattern.front());
        std::size_t c = from;
        while (true) {
            c = stops.Next(text.data(), std::min(c, text.size()), text.size());
            if (c >= text.size()) return std::nullopt;
            if (std::size_t barrier = BarrierLength(text[c])) {
                c += barrier;
                continue;
            }
            Step step = Compare(c);
            if (step.matched) return static_cast<std::uint32_t>(c);
            if (step.exhausted) return std::nullopt;
            c = step.next;
        }
    }
};

bool Searchable(std::u16string_view pattern) {
    return !pattern.empty() && !HoldsBarrierUnit(pattern);
}

}  // namespace

std::optional<std::uint32_t> SearchForward(std::span<const char16_t> text, std::uint32_t from,
                                           std::u16string_view pattern) {
    if (!Searchable(pattern) || from >= text.size()) return std::nullopt;
    return Scan{text, pattern}.First(from);
}

std::optional<std::uint32_t> SearchBackward(std::span<const char16_t> text, std::uint32_t before,
                                            std::u16string_view pattern) {
    if (!Searchable(pattern)) return std::nullopt;
    // Only a forward reading tells an argument unit from a code start, so the matches that
    // end by `before` are walked from the chapter's start and the last one is kept.
    Scan scan{text.first(std::min<std::size_t>(before, text.size())), pattern};
    std::optional<std::uint32_t> last;
    for (auto hit = scan.First(0); hit; hit = scan.First(*hit + 1)) last = hit;
    return last;
}

}  // namespace search
