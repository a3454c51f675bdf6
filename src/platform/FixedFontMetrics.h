#pragma once
// Font measures that are the same on every machine, so that a layout can be reproduced
// anywhere (the tests and quirel-tool's --metrics use them): one width for every narrow
// unit (a character East Asian Width does not call wide or full) unless a unit is given
// its own, one size for every wide character. A text's clusters follow one another from the
// right when its first strong letter is from the right (or it has none and its paragraph
// runs so), from the left otherwise. Remembers what it was asked to measure; measures from
// any thread.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/FontMetrics.h"

namespace platform {

class FixedFontMetrics : public FontMetrics {
public:
    FixedFontMetrics(std::int32_t narrowWidth, Size wide) : narrow_(narrowWidth), wide_(wide) {}

    void SetWidth(char16_t unit, std::int32_t width) { widths_[unit] = width; }

    Size TextExtent(const FontChoice& font, std::u16string_view text) override;
    // Every character has one.
    bool HasGlyph(const FontChoice&, char32_t) override { return true; }
    std::vector<ClusterEdges> Clusters(const FontChoice& font, std::u16string_view text,
                                       bool rightToLeft) override;

    std::vector<FontChoice> fontsAsked;
    std::vector<std::u16string> textsAsked;

private:
    std::int32_t WidthOf(char16_t unit) const;

    std::int32_t narrow_;
    Size wide_;
    std::map<char16_t, std::int32_t> widths_;
    std::mutex mutex_;
};

}  // namespace platform
