#include "search/TextSearch.h"

#include <algorithm>

#include "layout/CellWidths.h"
#include "search/Barrier.h"
#include "search/UnitScan.h"
#include "search/UpperCase.h"

namespace search {
namespace {

// Every unit of these values is a barrier, so a pattern that holds one matches nothing.
bool HoldsBarrierUnit(std::u16string_view pattern) {
    return std::any_of(pattern.begin(), pattern.end(),
                       [](char16_t unit) { return BarrierLength(unit) != 0; });
}

bool Searchable(std::u16string_view pattern) {
    return !pattern.empty() && !HoldsBarrierUnit(pattern);
}

// One forward scan. The vector scans pass over most of the text looking only at the
// pattern's first and last units; where they stop, `aligned` (an offset known to begin a
// unit or a barrier of the forward reading) tells a real code start from an argument unit.
class Scan {
public:
    // `text` holds at least as many units as `pattern`; `whole` is the text it begins,
    // whose unit after a match says whether the match ends inside a cluster.
    Scan(std::span<const char16_t> text, std::u16string_view pattern, std::span<const char16_t> whole)
        : text_(text),
          whole_(whole),
          pattern_(pattern),
          starts_(text.size() - pattern.size() + 1),
          candidates_(text.data(), pattern.size() - 1, UnitTest::For(pattern.front()),
                      UnitTest::For(pattern.back())),
          codes_(text.data()) {}

    std::optional<std::uint32_t> First(std::size_t from) {
        aligned_ = from;
        for (std::size_t c = from; (c = FirstPassing(candidates_, c, starts_)) < starts_;) {
            if (std::size_t after = BarrierAround(c); after != c) {
                c = aligned_ = after;
                continue;
            }
            if (Matches(c) && WholeClusters(c)) return static_cast<std::uint32_t>(c);
            if (aligned_ <= c) aligned_ = c + 1;
            c = aligned_;
        }
        return std::nullopt;
    }

private:
    // `c` itself when a unit of the forward reading begins there, else the end of the
    // barrier it lies in. Moves `aligned` up to the answer.
    std::size_t BarrierAround(std::size_t c) {
        // A barrier that holds c began at most three units before it, so a clean window
        // settles the common case without reading from `aligned`.
        std::size_t window = std::max(aligned_, c >= 3 ? c - 3 : 0);
        if (FirstPassing(codes_, window, c) == c) return aligned_ = c;
        std::size_t at = aligned_;
        while (at < c) {
            at = FirstPassing(codes_, at, c);
            if (at < c) at += BarrierLength(text_[at]);
        }
        return aligned_ = at;
    }

    // Compares at `c`, a unit of the forward reading; on a mismatch leaves in `aligned`
    // where the next candidate may be sought.
    bool Matches(std::size_t c) {
        for (std::size_t k = 0; k < pattern_.size(); ++k) {
            char16_t unit = text_[c + k];
            if (std::size_t barrier = BarrierLength(unit)) {
                aligned_ = c + k + barrier;
                return false;
            }
            if (FoldTextUnit(unit) != pattern_[k]) {
                aligned_ = c + 1;
                return false;
            }
        }
        return true;
    }

    // A match begins and ends between grapheme clusters: "e" is not found in the "é" of
    // an e and its combining accent, nor half of a surrogate pair. A pattern that itself
    // begins with a mark may begin after its base.
    bool WholeClusters(std::size_t c) const {
        const std::size_t end = c + pattern_.size();
        if (layout::IsLowSurrogate(text_[c])) return false;
        if (!ExtendsBefore(pattern_.front()) && ExtendsBefore(text_[c])) return false;
        if (end >= whole_.size()) return true;
        if (layout::IsLowSurrogate(whole_[end])) return false;
        return !layout::ClassOf(layout::CodePointAt(whole_, end)).extends;
    }
    static bool ExtendsBefore(char16_t unit) { return layout::ClassOfUnit(unit).extends; }

    std::span<const char16_t> text_;
    std::span<const char16_t> whole_;
    std::u16string_view pattern_;
    std::size_t starts_;  // the offsets a match may begin at are below this
    CandidateScan candidates_;
    CodeScan codes_;
    std::size_t aligned_ = 0;
};

}  // namespace

std::optional<std::uint32_t> SearchForward(std::span<const char16_t> text, std::uint32_t from,
                                           std::u16string_view pattern) {
    if (!Searchable(pattern) || from >= text.size() || text.size() < pattern.size())
        return std::nullopt;
    return Scan(text, pattern, text).First(from);
}

std::optional<std::uint32_t> SearchBackward(std::span<const char16_t> text, std::uint32_t before,
                                            std::u16string_view pattern) {
    std::span<const char16_t> ahead = text.first(std::min<std::size_t>(before, text.size()));
    if (!Searchable(pattern) || ahead.size() < pattern.size()) return std::nullopt;
    // Only a forward reading tells an argument unit from a code start, so the matches that
    // end by `before` are walked from the chapter's start and the last one is kept.
    Scan scan(ahead, pattern, text);
    std::optional<std::uint32_t> last;
    for (auto hit = scan.First(0); hit; hit = scan.First(*hit + 1)) last = hit;
    return last;
}

}  // namespace search
