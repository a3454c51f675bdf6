#pragma once
// A canvas that draws onto another moved right by a number of pixels: the second page of a
// spread is painted by the same painter as the first.

#include "platform/Canvas.h"

namespace view {

class ShiftedCanvas : public platform::Canvas {
public:
    // `target` is borrowed for the object's life.
    ShiftedCanvas(platform::Canvas& target, std::int32_t shiftX) : target_(target), dx_(shiftX) {}

    void SelectFont(const platform::FontChoice& font) override { target_.SelectFont(font); }
    void SetTextColor(platform::ColorRef color) override { target_.SetTextColor(color); }
    void SetTextDirection(bool rightToLeft) override { target_.SetTextDirection(rightToLeft); }
    void DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) override {
        target_.DrawText(x + dx_, y, text);
    }
    void DrawSpacedText(std::int32_t x, std::int32_t y, std::u16string_view text,
                        std::span<const std::int32_t> advances) override {
        target_.DrawSpacedText(x + dx_, y, text, advances);
    }
    void FillRect(const platform::Rect& rect, platform::ColorRef color) override {
        target_.FillRect(Moved(rect), color);
    }
    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  platform::ColorRef color) override {
        target_.DrawLine(x1 + dx_, y1, x2 + dx_, y2, color);
    }
    void DrawBitmap(std::int32_t x, std::int32_t y, const platform::Bitmap& bitmap) override {
        target_.DrawBitmap(x + dx_, y, bitmap);
    }
    void InvertRect(const platform::Rect& rect) override { target_.InvertRect(Moved(rect)); }

private:
    platform::Rect Moved(const platform::Rect& r) const {
        return {r.left + dx_, r.top, r.right + dx_, r.bottom};
    }

    platform::Canvas& target_;
    std::int32_t dx_;
};

}  // namespace view
