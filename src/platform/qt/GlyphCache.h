#pragma once
// The shaped glyphs of the texts a page draws, kept between paints: turning a page draws
// mostly characters drawn before, and shaping is most of the cost of drawing one.

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/FontChoice.h"

namespace platform::qt {

class GlyphCache {
public:
    // The glyph runs of `text` in `font` (made for `spec`), shaped as a part of a paragraph
    // running right to left or left to right, placed from the left end of the text's
    // baseline: one run per real font the text falls back to.
    const QList<QGlyphRun>& Runs(const FontChoice& spec, const QFont& font,
                                 std::u16string_view text, bool rightToLeft);

private:
    struct Font {
        FontChoice spec;  // unrotated: turning the text does not change its glyphs
        QRawFont raw;
        std::vector<QRawFont> fallbacks;  // what text layouts fell back to, in order
    };

    std::size_t FontFor(const FontChoice& spec, const QFont& font);
    // A single character straight from a font known to hold it, without a text layout;
    // empty when none of them does.
    static QList<QGlyphRun> ShapeOne(const Font& font, char16_t c);
    QList<QGlyphRun> Shape(Font& entry, const QFont& font, std::u16string_view text,
                           bool rightToLeft);

    // More texts than a few books' worth of pages are dropped and shaped again.
    static constexpr std::size_t kMostEntries = 20000;

    std::vector<Font> fonts_;
    // The font index, the direction (0 or 1), then the text.
    std::unordered_map<std::u16string, QList<QGlyphRun>> entries_;
};

}  // namespace platform::qt
