#pragma once
// What a note holds: the typed text and the strokes written over it. Points are in logical
// pixels of the note's page, pressure runs from 0 (none) to 1 (full).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ColorRef.h"

namespace annotations {

struct InkPoint {
    float x = 0;
    float y = 0;
    float pressure = 1;

    bool operator==(const InkPoint&) const = default;
};

struct InkStroke {
    platform::ColorRef color = 0;  // 0x00BBGGRR
    float width = 2;               // logical pixels at full pressure
    std::vector<InkPoint> points;

    bool operator==(const InkStroke&) const = default;
};

struct InkDocument {
    std::u16string text;
    std::vector<InkStroke> strokes;

    bool empty() const { return text.empty() && strokes.empty(); }
    bool operator==(const InkDocument&) const = default;
};

}  // namespace annotations
