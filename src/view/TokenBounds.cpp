#include "view/TokenBounds.h"

#include "layout/Tokenizer.h"

namespace view {

std::uint32_t TokenEndCovering(const layout::PageLayout& layout, std::span<const char16_t> text,
                               std::uint32_t from, std::uint32_t unit) {
    layout::LayoutState state;
    state.scanPos = from;
    state.scanEnd = static_cast<std::uint32_t>(text.size());
    const layout::TokenRules rules = layout.Rules();
    layout::JoinedLineCursor joined(layout.pages().joined(), from);
    while (layout::NextToken(state, text, rules, joined))
        if (state.scanPos > unit) return state.scanPos;
    return unit + 1;
}

}  // namespace view
