#pragma once
// The order in which the tokens of one line are shown, by UAX #9: the levels of the line's
// characters under the paragraph's level, then the tokens reordered by level (rule L2).
// The tokens come placed left to right in text order, as pagination placed them; each moves
// to where it is shown, and a right-to-left paragraph's line is set against the right end.
// A line of a left-to-right paragraph without right-to-left text keeps its places.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "layout/TokenKind.h"

struct UBiDi;

namespace view {

struct LineItem {
    layout::TokenKind kind = layout::TokenKind::None;
    std::uint32_t start = 0;  // the units of a text token
    std::uint32_t end = 0;
    std::int32_t advance = 0;  // how far the token moved the pen along the line
    std::int32_t x = 0;        // where it stands: in text order, then as shown
};

class LineOrder {
public:
    LineOrder() = default;
    LineOrder(const LineOrder&) = delete;
    LineOrder& operator=(const LineOrder&) = delete;
    ~LineOrder();

    // Moves the items of a line, which starts at `left` and may reach `right`, to where they
    // are shown. Their text is `text`; `rightToLeft` is the direction of their paragraph.
    void Arrange(std::span<LineItem> items, std::span<const char16_t> text, bool rightToLeft,
                 std::int32_t left, std::int32_t right);

private:
    // The line's characters for the bidi algorithm; each item's units start at its entry of
    // `from_`. A non-text token that takes room stands as a character of its own kind.
    void Gather(std::span<const LineItem> items, std::span<const char16_t> text);
    // One level a token: that of its first strong letter or digit, else of its first unit,
    // else (a code that takes no room) of the token before it.
    bool TokenLevels(std::span<const LineItem> items, std::uint8_t paragraphLevel);

    UBiDi* bidi_ = nullptr;
    std::u16string line_;
    std::vector<std::uint32_t> from_;
    std::vector<std::uint8_t> levels_;
    std::vector<std::int32_t> visual_;
};

}  // namespace view
