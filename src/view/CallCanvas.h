#pragma once
// A canvas that draws nothing and hands each drawing call, whole, to one function of the
// canvas built on it: the canvases that keep what a paint did (its fingerprint, its record)
// walk the calls once, here, and differ only in what they keep of each.

#include <cstdint>
#include <string_view>

#include "platform/Canvas.h"

namespace view {

struct CanvasCall {
    enum class Kind : std::uint8_t {
        SelectFont = 1, SetTextColor, DrawText, FillRect, DrawLine, DrawBitmap, InvertRect,
        SetTextDirection
    };
    Kind kind{};
    // The point, the line's start, the rectangle's left and top, or 1 for right to left.
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t x2 = 0;  // the line's end, or the rectangle's right and bottom
    std::int32_t y2 = 0;
    platform::ColorRef color = 0;
    const platform::FontChoice* font = nullptr;  // SelectFont
    std::u16string_view text{};                  // DrawText
    const platform::Bitmap* bitmap = nullptr;    // DrawBitmap
};

// `Keeper` derives from CallCanvas<Keeper> and has `void Take(const CanvasCall&)`, which
// gets each call, borrowed for the length of that call. The calls are defined in
// CallCanvasCalls.h, which only the keeper's own source includes, after its Take, and
// instantiates there: Take is then inlined into each call, where the kind is known, and a
// fingerprint of a page costs no more than its hashing.
template <class Keeper>
class CallCanvas : public platform::Canvas {
public:
    void SelectFont(const platform::FontChoice& font) override;
    void SetTextColor(platform::ColorRef color) override;
    void SetTextDirection(bool rightToLeft) override;
    void DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) override;
    void FillRect(const platform::Rect& rect, platform::ColorRef color) override;
    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  platform::ColorRef color) override;
    void DrawBitmap(std::int32_t x, std::int32_t y, const platform::Bitmap& bitmap) override;
    void InvertRect(const platform::Rect& rect) override;
};

}  // namespace view
