#include "view/FingerprintCanvas.h"

namespace view {

void FingerprintCanvas::Add(const void* bytes, std::size_t count) {
    const auto* at = static_cast<const std::uint8_t*>(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        hash_ ^= at[i];
        hash_ *= 0x100000001b3ull;
    }
}

void FingerprintCanvas::AddRect(const platform::Rect& rect) {
    Add(rect.left);
    Add(rect.top);
    Add(rect.right);
    Add(rect.bottom);
}

void FingerprintCanvas::SelectFont(const platform::FontChoice& font) {
    Add(Call::SelectFont);
    // The length first, so that a name cannot run into the fields after it.
    Add(static_cast<std::int64_t>(font.name.size()));
    Add(font.name.data(), font.name.size());
    Add(font.height);
    Add(font.rotated ? 1 : 0);
}

void FingerprintCanvas::SetTextColor(platform::ColorRef color) {
    Add(Call::SetTextColor);
    Add(color);
}

void FingerprintCanvas::DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) {
    Add(Call::DrawText);
    Add(x);
    Add(y);
    Add(static_cast<std::int64_t>(text.size()));
    Add(text.data(), text.size() * sizeof(char16_t));
}

void FingerprintCanvas::FillRect(const platform::Rect& rect, platform::ColorRef color) {
    Add(Call::FillRect);
    AddRect(rect);
    Add(color);
}

void FingerprintCanvas::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2, platform::ColorRef color) {
    Add(Call::DrawLine);
    Add(x1);
    Add(y1);
    Add(x2);
    Add(y2);
    Add(color);
}

void FingerprintCanvas::DrawBitmap(std::int32_t x, std::int32_t y, const platform::Bitmap& bitmap) {
    Add(Call::DrawBitmap);
    Add(x);
    Add(y);
    Add(bitmap.width);
    Add(bitmap.height);
    Add(static_cast<std::int64_t>(bitmap.pixels.size()));
    AddPixels(bitmap.pixels);
}

// A picture's pixels go in two at a time: a page of pictures is fingerprinted at every
// turn, and a byte at a time costs as much as painting them.
void FingerprintCanvas::AddPixels(const std::vector<std::uint32_t>& pixels) {
    std::size_t i = 0;
    for (; i + 1 < pixels.size(); i += 2) {
        hash_ ^= (static_cast<std::uint64_t>(pixels[i + 1]) << 32) | pixels[i];
        hash_ *= 0x100000001b3ull;
        hash_ ^= hash_ >> 29;
    }
    if (i < pixels.size()) Add(pixels[i]);
}

void FingerprintCanvas::InvertRect(const platform::Rect& rect) {
    Add(Call::InvertRect);
    AddRect(rect);
}

}  // namespace view
