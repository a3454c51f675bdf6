#pragma once
// A canvas that keeps only what inversion does to a page: one flag per pixel of the client
// area, flipped by every InvertRect over it. Two of them compare equal exactly when the
// same pixels stand inverted, however the rectangles were cut.

#include <vector>

#include "platform/Canvas.h"

namespace testing_support {

class ToggleCanvas : public platform::Canvas {
public:
    explicit ToggleCanvas(platform::Rect client)
        : width_(client.Width()), height_(client.Height()),
          flipped_(static_cast<std::size_t>(width_ * height_)) {}

    void SelectFont(const platform::FontSpec&) override {}
    void SetTextColor(platform::ColorRef) override {}
    void DrawText(std::int32_t, std::int32_t, std::u16string_view) override {}
    void FillRect(const platform::Rect&, platform::ColorRef) override {}
    void DrawLine(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                  platform::ColorRef) override {}
    void DrawBitmap(std::int32_t, std::int32_t, const platform::Bitmap&) override {}
    void InvertRect(const platform::Rect& r) override {
        for (std::int32_t y = std::max(r.top, 0); y < std::min(r.bottom, height_); ++y)
            for (std::int32_t x = std::max(r.left, 0); x < std::min(r.right, width_); ++x)
                flipped_[static_cast<std::size_t>(y * width_ + x)].flip();
    }

    bool Clean() const { return *this == ToggleCanvas({0, 0, width_, height_}); }
    bool operator==(const ToggleCanvas& other) const { return flipped_ == other.flipped_; }

private:
    std::int32_t width_;
    std::int32_t height_;
    std::vector<bool> flipped_;
};

}  // namespace testing_support
