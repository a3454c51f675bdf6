#pragma once
// A canvas that draws nothing and keeps a fingerprint of every call made to it, in order
// and with every argument. Two paints that give the same fingerprint made the same calls,
// so a canvas that draws deterministically drew the same pixels for both: a page painted
// ahead of time may stand in for painting it anew only when their fingerprints agree.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Canvas.h"

namespace view {

class FingerprintCanvas : public platform::Canvas {
public:
    std::uint64_t fingerprint() const { return hash_; }

    void SelectFont(const platform::FontChoice& font) override;
    void SetTextColor(platform::ColorRef color) override;
    void DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) override;
    void FillRect(const platform::Rect& rect, platform::ColorRef color) override;
    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  platform::ColorRef color) override;
    void DrawBitmap(std::int32_t x, std::int32_t y, const platform::Bitmap& bitmap) override;
    void InvertRect(const platform::Rect& rect) override;

private:
    enum class Call : std::uint8_t {
        SelectFont = 1, SetTextColor, DrawText, FillRect, DrawLine, DrawBitmap, InvertRect
    };
    void Add(const void* bytes, std::size_t count);
    void Add(std::int64_t value) { Add(&value, sizeof value); }
    void Add(Call call) { Add(static_cast<std::int64_t>(call)); }
    void AddRect(const platform::Rect& rect);
    void AddPixels(const std::vector<std::uint32_t>& pixels);

    std::uint64_t hash_ = 0xcbf29ce484222325ull;  // 64-bit FNV-1a
};

}  // namespace view
