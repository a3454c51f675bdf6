#include "layout/ReadablePage.h"

#include <algorithm>
#include <cstdlib>

namespace layout {
namespace {

constexpr std::uint32_t kLongestLine = 1000;  // characters: longer settings count as this
constexpr std::uint32_t kWidestMargin = 100;  // tenths of an em

// The em of the body font: its pixel size, whether asked as character height or as cell.
std::int32_t EmOf(const LayoutFonts& fonts) {
    return std::max(1, std::abs(fonts.mainFont.height));
}

// A Latin character is an average letter of the body font's alphabet.
std::int64_t LatinMeasure(const LayoutFonts& fonts, std::uint32_t characters) {
    std::int64_t alphabet = 0;
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) alphabet += fonts.charWidths[letter];
    return alphabet * characters / 26;
}

std::int32_t Measure(const LayoutFonts& fonts, const settings::ReaderSettings& settings,
                     bool ideographs, std::int32_t along) {
    const std::uint32_t characters = std::min(settings.LineLength, kLongestLine);
    const std::int64_t measure = ideographs ? std::int64_t{IdeographsFor(characters)} * along
                                            : LatinMeasure(fonts, characters);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(measure, 0, 1 << 24));
}

// `length` of the room from `low` to `high`, held to the room and centred in it.
void Centre(std::int32_t low, std::int32_t high, std::int32_t length, std::int32_t& from,
            std::int32_t& to) {
    const std::int32_t room = std::max(0, high - low);
    const std::int32_t used = length > 0 ? std::min(length, room) : room;
    from = low + (room - used) / 2;
    to = from + used;
}

}  // namespace

std::int32_t IdeographsFor(std::uint32_t latinCharacters) {
    return static_cast<std::int32_t>((std::uint64_t{latinCharacters} * 40 + 33) / 66);
}

ReadableFrame FrameReadablePage(const LayoutFonts& fonts, const platform::Rect& client,
                                const settings::ReaderSettings& settings, Orientation orientation,
                                bool ideographMeasure, std::int32_t along) {
    ReadableFrame f;
    const std::int64_t tenths = std::min(settings.PageMargin, kWidestMargin);
    f.margin = static_cast<std::int32_t>((EmOf(fonts) * tenths + 5) / 10);
    f.measure = Measure(fonts, settings, ideographMeasure, along);
    const std::int32_t width = client.Width();
    const std::int32_t height = client.Height();
    const bool spread = settings.TwoPages != 0 && orientation != Orientation::Landscape &&
                        width > height && f.measure > 0 &&
                        width / 2 >= std::int64_t{f.measure} + 2 * f.margin;
    platform::Rect page = client;
    if (spread) {
        f.spreadShift = width / 2;
        page.right = page.left + f.spreadShift;
    }
    // A margin never takes more than a quarter of the page from the text.
    f.margin = std::min({f.margin, page.Width() / 4, page.Height() / 4});
    f.margin = std::max(0, f.margin);
    const std::int32_t m = f.margin;
    platform::Rect& c = f.column;
    if (orientation == Orientation::Portrait) {
        Centre(page.left + m, page.right - m, f.measure, c.left, c.right);
        c.top = page.top + m;
        c.bottom = std::max(c.top, page.bottom - m);
    } else {
        Centre(page.top + m, page.bottom - m, f.measure, c.top, c.bottom);
        c.left = page.left + m;
        c.right = std::max(c.left, page.right - m);
    }
    return f;
}

}  // namespace layout
