#pragma once
// Font measures that are the same on every machine, so that a layout can be reproduced
// anywhere: every narrow unit one width, every wide character one size.

#include "platform/FontMetrics.h"

namespace tool {

class FixedMetrics : public platform::FontMetrics {
public:
    FixedMetrics(std::int32_t narrowWidth, platform::Size ideograph)
        : narrow_(narrowWidth), ideograph_(ideograph) {}

    platform::Size TextExtent(const platform::FontChoice& font, std::u16string_view text) override;

private:
    std::int32_t narrow_;
    platform::Size ideograph_;
};

}  // namespace tool
