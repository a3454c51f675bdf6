/*
 * Each override packs its arguments into one CanvasCall and hands it to Take before returning.
 * Fields that a call does not use keep their defaults, so Take has to go by kind to know which
 * ones mean something.
 */
#include "view/CallCanvas.h"

namespace view {

using Kind = CanvasCall::Kind;

// The call holds the address of the caller's font, so a Take that keeps it for later must copy it.
void CallCanvas::SelectFont(const platform::FontChoice& font) {
    Take({.kind = Kind::SelectFont, .font = &font});
}

void CallCanvas::SetTextColor(platform::ColorRef color) {
    Take({.kind = Kind::SetTextColor, .color = color});
}

void CallCanvas::DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) {
    Take({.kind = Kind::DrawText, .x = x, .y = y, .text = text});
}

// Edges are passed, not a size: {10, 20, 110, 40} gives x2 = 110 and y2 = 40.
void CallCanvas::FillRect(const platform::Rect& r, platform::ColorRef color) {
    Take({.kind = Kind::FillRect, .x = r.left, .y = r.top, .x2 = r.right, .y2 = r.bottom,
          .color = color});
}

void CallCanvas::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                          platform::ColorRef color) {
    Take({.kind = Kind::DrawLine, .x = x1, .y = y1, .x2 = x2, .y2 = y2, .color = color});
}

void CallCanvas::DrawBitmap(std::int32_t x, std::int32_t y, const platform::Bitmap& bitmap) {
    Take({.kind = Kind::DrawBitmap, .x = x, .y = y, .bitmap = &bitmap});
}

void CallCanvas::InvertRect(const platform::Rect& r) {
    Take({.kind = Kind::InvertRect, .x = r.left, .y = r.top, .x2 = r.right, .y2 = r.bottom});
}

}  // namespace view
