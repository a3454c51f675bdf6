#pragma once
// The drawing seam of the page painters: primitives only, in logical pixels of the window.
// Whatever policy there is (what to draw where) lives with the painters.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/ColorRef.h"
#include "platform/FontChoice.h"
#include "platform/Rect.h"

namespace platform {

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SelectFont(const FontChoice& font) = 0;
    virtual void SetTextColor(ColorRef color) = 0;
    // The direction of the paragraph the texts drawn next belong to: a text is shaped and
    // ordered inside itself as a part of such a paragraph (its digits and punctuation stand
    // as they do there). Left to right until set. A canvas that draws no glyphs may ignore it.
    virtual void SetTextDirection(bool rightToLeft) { (void)rightToLeft; }
    // Draws `text` in the selected font and text colour, without background. (x, y) is the
    // top-left corner of the character cell as the text reads: for a rotated font it is the
    // cell's top-right corner on screen, the text running downwards and the cell extending
    // to the left.
    virtual void DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) = 0;
    // The same with each unit's glyph where the layout put it: unit i starts the sum of
    // advances[0 .. i) along the text from (x, y), whatever the font's own spacing. A canvas
    // that only records what is drawn may draw it as one text.
    virtual void DrawSpacedText(std::int32_t x, std::int32_t y, std::u16string_view text,
                                std::span<const std::int32_t> advances) {
        (void)advances;
        DrawText(x, y, text);
    }
    virtual void FillRect(const Rect& rect, ColorRef color) = 0;
    // A one-pixel line from (x1, y1) up to but not including (x2, y2).
    virtual void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                          ColorRef color) = 0;
    // Copies `bitmap` at its natural size with its top-left corner at (x, y).
    virtual void DrawBitmap(std::int32_t x, std::int32_t y, const Bitmap& bitmap) = 0;
    // Inverts every pixel of `rect`; inverting the same rectangle twice restores it.
    virtual void InvertRect(const Rect& rect) = 0;
};

}  // namespace platform
