#pragma once
// The highlights a page walk meets, in the order of the highlight list.

#include <cstdint>
#include <span>

namespace view {

// One highlight of the current chapter: offsets [start, end) in its text.
struct HighlightRange {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
};

class HighlightCursor {
public:
    // The first highlight whose end is at or after `pageStart`, begun no earlier than it.
    HighlightCursor(std::span<const HighlightRange> highlights, std::uint32_t pageStart);

    // Whether a text token from `tokenStart` lies in the active highlight.
    bool Covers(std::uint32_t tokenStart) const { return active_ && tokenStart >= start_; }
    // Whether the active highlight begins or ends inside the token [start, end), which is
    // then highlighted a part at a time (each part a token to Covers and Passed).
    bool Splits(std::uint32_t start, std::uint32_t end) const {
        return active_ && ((start_ > start && start_ < end) || (end_ > start && end_ < end));
    }
    // After a text token that ended at `scanPos`: a finished highlight gives way to the next
    // of the list, if it starts no earlier than `scanPos`; else highlighting ends.
    void Passed(std::uint32_t scanPos);

private:
    std::span<const HighlightRange> list_;
    std::size_t index_ = 0;
    bool active_ = false;
    std::uint32_t start_ = 0;
    std::uint32_t end_ = 0;
};

}  // namespace view
