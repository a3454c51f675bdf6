#pragma once
// The calls of CallCanvas<Keeper>, for the keeper's own source to instantiate after its Take.

#include "view/CallCanvas.h"

namespace view {

template <class Keeper>
void CallCanvas<Keeper>::SelectFont(const platform::FontChoice& font) {
    // The cast holds only because Keeper derives from CallCanvas<Keeper>; naming another class
    // there would be undefined behaviour.
    static_cast<Keeper&>(*this).Take({.kind = CanvasCall::Kind::SelectFont, .font = &font});
}

template <class Keeper>
void CallCanvas<Keeper>::SetTextColor(platform::ColorRef color) {
    static_cast<Keeper&>(*this).Take({.kind = CanvasCall::Kind::SetTextColor, .color = color});
}

template <class Keeper>
void CallCanvas<Keeper>::SetTextDirection(bool rightToLeft) {
    static_cast<Keeper&>(*this).Take(
        {.kind = CanvasCall::Kind::SetTextDirection, .x = rightToLeft ? 1 : 0});
}

template <class Keeper>
void CallCanvas<Keeper>::DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) {
    // Only the view is passed, so a keeper that stores the text must copy its units.
    static_cast<Keeper&>(*this).Take(
        {.kind = CanvasCall::Kind::DrawText, .x = x, .y = y, .text = text});
}

template <class Keeper>
void CallCanvas<Keeper>::FillRect(const platform::Rect& r, platform::ColorRef color) {
    static_cast<Keeper&>(*this).Take({.kind = CanvasCall::Kind::FillRect, .x = r.left,
                                      .y = r.top, .x2 = r.right, .y2 = r.bottom, .color = color});
}

template <class Keeper>
void CallCanvas<Keeper>::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2, platform::ColorRef color) {
    // The ends keep their order: the same line drawn from its other end is a different call.
    static_cast<Keeper&>(*this).Take({.kind = CanvasCall::Kind::DrawLine, .x = x1, .y = y1,
                                      .x2 = x2, .y2 = y2, .color = color});
}

template <class Keeper>
void CallCanvas<Keeper>::DrawBitmap(std::int32_t x, std::int32_t y,
                                    const platform::Bitmap& bitmap) {
    static_cast<Keeper&>(*this).Take(
        {.kind = CanvasCall::Kind::DrawBitmap, .x = x, .y = y, .bitmap = &bitmap});
}

template <class Keeper>
void CallCanvas<Keeper>::InvertRect(const platform::Rect& r) {
    // No colour comes with this call; the 0 left in the field does not mean black.
    static_cast<Keeper&>(*this).Take({.kind = CanvasCall::Kind::InvertRect, .x = r.left,
                                      .y = r.top, .x2 = r.right, .y2 = r.bottom});
}

}  // namespace view
