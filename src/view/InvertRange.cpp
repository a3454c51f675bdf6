#include "view/InvertRange.h"

#include <optional>
#include <vector>

#include "view/ShiftedCanvas.h"
#include "view/SpreadPages.h"
#include "view/TokenBoxes.h"

namespace view {
namespace {

// The boxes of one line touch without overlapping, so a run of them is inverted as one
// rectangle: the same pixels, a line at a time instead of a character at a time. In text
// order the boxes of a line from the right follow one another leftwards (upwards, turned).
class InvertedRun {
public:
    explicit InvertedRun(platform::Canvas& canvas) : canvas_(canvas) {}
    ~InvertedRun() { Flush(); }

    void Add(const platform::Rect& box) {
        if (run_ && Extend(box)) return;
        Flush();
        run_ = box;
    }

private:
    bool Extend(const platform::Rect& box) {
        platform::Rect& r = *run_;
        if (r.top == box.top && r.bottom == box.bottom)
            return Join(r.left, r.right, box.left, box.right);
        if (r.left == box.left && r.right == box.right)
            return Join(r.top, r.bottom, box.top, box.bottom);
        return false;
    }

    // [low, high) takes in [from, to) when the two touch.
    static bool Join(std::int32_t& low, std::int32_t& high, std::int32_t from, std::int32_t to) {
        if (high == from) high = to;
        else if (low == to) low = from;
        else return false;
        return true;
    }

    void Flush() {
        if (run_) canvas_.InvertRect(*run_);
        run_.reset();
    }

    platform::Canvas& canvas_;
    std::optional<platform::Rect> run_;
};

}  // namespace

namespace {

void InvertOnPage(platform::Canvas& canvas, const layout::PageLayout& layout,
                  std::span<const char16_t> text, std::int32_t page, std::uint32_t a,
                  std::uint32_t b) {
    InvertedRun run(canvas);
    TokenBoxes tokens(layout, text, page);
    TokenBox token;
    std::vector<TokenBox> pieces;
    // Tokens come in text order: once one starts at b, none after it ends at or before b.
    while (tokens.Next(token) && token.start < b) {
        if (token.end <= a || token.lineStartSpace) continue;
        // A run's clusters share its box out: a run the range holds whole is inverted whole.
        if (!token.hasParts || (a <= token.start && token.end <= b)) {
            if (token.end <= b) run.Add(token.box);
            continue;
        }
        tokens.Pieces(pieces);
        for (const TokenBox& piece : pieces)
            if (piece.end > a && piece.end <= b) run.Add(piece.box);
    }
}

}  // namespace

void InvertRange(platform::Canvas& canvas, const layout::PageLayout& layout,
                 std::span<const char16_t> text, std::uint32_t a, std::uint32_t b) {
    if (a >= b) return;
    for (const ShownPage& shown : ShownPages(layout, layout.currentPage())) {
        ShiftedCanvas moved(canvas, shown.shift);
        InvertOnPage(moved, layout, text, shown.page, a, b);
    }
}

}  // namespace view
