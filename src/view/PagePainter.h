#pragma once
// Paints the current page of a layout: the background, then text, highlights, link
// underlines, rules, pictures and the note marker, in the orientation the geometry was
// computed for.

#include <cstdint>
#include <span>

#include "layout/PageLayout.h"
#include "platform/Canvas.h"
#include "view/HighlightCursor.h"
#include "view/PageImages.h"

namespace view {

// The two rule colours.
inline constexpr platform::ColorRef kRuleDark = 0x00808080;
inline constexpr platform::ColorRef kRuleLight = 0x00C8D0D4;

// `highlights`: the current chapter's highlights in list order. The text is the one the
// layout's table was paginated over; it is only read.
void PaintPage(platform::Canvas& canvas, PageImages& images, const layout::PageLayout& layout,
               std::span<const char16_t> text, std::span<const HighlightRange> highlights);
// The same for page `page` of the table, as it will look once current.
void PaintPage(platform::Canvas& canvas, PageImages& images, const layout::PageLayout& layout,
               std::span<const char16_t> text, std::span<const HighlightRange> highlights,
               std::int32_t page);

}  // namespace view
