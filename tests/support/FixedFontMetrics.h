#pragma once
// Font measures a test sets exactly: one width for every narrow unit unless the test gives
// a unit its own, and one size for every wide character. Remembers what it was asked.

#include <map>
#include <string>
#include <vector>

#include "platform/FontMetrics.h"

namespace testing_support {

class FixedFontMetrics : public platform::FontMetrics {
public:
    FixedFontMetrics(std::int32_t narrowWidth, platform::Size wide)
        : narrow_(narrowWidth), wide_(wide) {}

    void SetWidth(char16_t unit, std::int32_t width) { widths_[unit] = width; }

    platform::Size TextExtent(const platform::FontChoice& font, std::u16string_view text) override {
        fontsAsked.push_back(font);
        textsAsked.emplace_back(text);
        std::int32_t width = 0;
        for (char16_t unit : text) {
            auto own = widths_.find(unit);
            width += own != widths_.end() ? own->second : unit <= 0xA0 ? narrow_ : wide_.width;
        }
        return {width, wide_.height};
    }

    std::vector<platform::FontChoice> fontsAsked;
    std::vector<std::u16string> textsAsked;

private:
    std::int32_t narrow_;
    platform::Size wide_;
    std::map<char16_t, std::int32_t> widths_;
};

}  // namespace testing_support
