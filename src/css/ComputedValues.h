#pragma once
// An element's computed style: its cascaded values, with what they leave taken from the
// parent (the inherited properties) or from CSS's initial values, and relative values
// resolved. Font sizes are in pixels of a 16-pixel medium; `FontScale` gives one as a
// part of the body's.

#include <array>

#include "css/Cascade.h"

namespace css {

struct ComputedValues {
    std::array<Value, kPropertyCount> values;
    float fontPixels = 16;  // font-size, resolved

    const Value& operator[](Property p) const { return values[static_cast<std::size_t>(p)]; }
    Value& operator[](Property p) { return values[static_cast<std::size_t>(p)]; }
};

// The style of an element without a parent and without rules.
ComputedValues InitialStyle();
// `parent` is null for the root.
ComputedValues Compute(const CascadedStyle& own, const ComputedValues* parent);
// The element's font size as a part of the body's: 1 for text at the body's size.
float FontScale(const ComputedValues& element, const ComputedValues& body);

}  // namespace css
