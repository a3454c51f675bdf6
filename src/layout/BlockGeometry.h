#pragma once
// The lines of a markup book's block: the page's own, narrowed at either end by the
// block's margins. Pagination and the walk over a page follow the margins the same way.

#include <cstdint>
#include <span>

#include "layout/LayoutState.h"
#include "layout/PageGeometry.h"
#include "layout/StyleCodes.h"

namespace layout {

// Pixels of `quarters` quarter ems of the body text.
std::int32_t QuarterEms(const PageGeometry& page, std::int32_t quarters);

// The page's geometry with its lines narrowed by `margins`; together they take at most two
// thirds of a line, shrunk alike where they would take more.
PageGeometry BlockGeometry(const PageGeometry& page, const BlockMargins& margins);

// After a token of `text`: when it set other margins, `line` narrows to them from here on
// and a pen `x` at the start of its line moves to the new start. Returns the room the block
// asks above its first line when the token is a block's margins code at a line's start
// (at most two lines), else 0.
std::int32_t FollowMargins(const PageGeometry& page, const LayoutState& state,
                           std::span<const char16_t> text, BlockMargins& margins,
                           PageGeometry& line, std::int32_t& x);

}  // namespace layout
