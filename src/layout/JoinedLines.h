#pragma once
// Which line ends of a text the pass that paginated it joined: smart line feed's joins and
// the blank lines that open the text. The text itself keeps its CRs; the passes that walk a
// page read this record, so that the page paints and hit-tests as it was paginated.

#include <cstdint>
#include <span>
#include <vector>

namespace layout {

class JoinedLines {
public:
    // Offsets of the joined CRs, ascending.
    std::span<const std::uint32_t> offsets() const { return crs_; }
    // Whether the CR at `cr` was joined. A look past every CR held answers at once, which is
    // the question the pass that paginates asks at each line end it reads.
    bool Holds(std::uint32_t cr) const;

    // Pagination's writes: Clear before a pass, then each joined CR past every one held.
    void Clear() { crs_.clear(); }
    void Add(std::uint32_t cr) { crs_.push_back(cr); }

    bool operator==(const JoinedLines&) const = default;

private:
    std::vector<std::uint32_t> crs_;
};

// A pass's place in a record, for a walk that reads line ends in ascending order from
// `from`: found by binary search once, then stepped forward. Borrows the record, which must
// stay unchanged while the cursor is used.
class JoinedLineCursor {
public:
    JoinedLineCursor() = default;  // nothing joined
    JoinedLineCursor(const JoinedLines& lines, std::uint32_t from);

    // Whether the CR at `cr` was joined; `cr` at or after `from` and every CR asked before.
    bool Joined(std::uint32_t cr) {
        while (next_ != end_ && *next_ < cr) ++next_;
        return next_ != end_ && *next_ == cr;
    }

private:
    const std::uint32_t* next_ = nullptr;
    const std::uint32_t* end_ = nullptr;
};

}  // namespace layout
