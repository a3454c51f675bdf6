#pragma once
// How the layout measures text; nothing is drawn.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/FontChoice.h"
#include "platform/Rect.h"

namespace platform {

// A grapheme cluster of a shaped text and where the caret stands on either side of it, in
// logical pixels from the text's left end: `leading` before the cluster, `trailing` after
// it, so that trailing < leading where the cluster is set from the right.
struct ClusterEdges {
    std::uint32_t end = 0;  // units from the text's start to the cluster's end
    std::int32_t leading = 0;
    std::int32_t trailing = 0;
    bool operator==(const ClusterEdges&) const = default;
};

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The advance of `text` in `font` (width) and the height of the font's character cell,
    // in logical pixels. Rotation does not change it: it is measured along and across the
    // text.
    virtual Size TextExtent(const FontChoice& font, std::u16string_view text) = 0;
    // Whether the font itself draws `c`, without a glyph of another font standing in.
    virtual bool HasGlyph(const FontChoice& font, char32_t c) = 0;
    // The grapheme clusters of `text` in text order, shaped in `font` as one run of a
    // paragraph running right to left or left to right, as it is drawn: what a click inside
    // the run or a selection of a part of it goes by. Measured along the text, as TextExtent.
    virtual std::vector<ClusterEdges> Clusters(const FontChoice& font, std::u16string_view text,
                                               bool rightToLeft) = 0;
};

}  // namespace platform
