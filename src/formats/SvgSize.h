#pragma once
// The size an SVG picture asks for: its root's width and height in any CSS unit (a percent
// is of the column it is shown in), and its viewBox, which gives the other side of one
// given alone and the size of a picture that gives neither.

#include <optional>
#include <string_view>

#include "formats/ImageSize.h"

namespace formats {

struct SvgLength {
    double value = 0;      // pixels, or percent
    bool percent = false;
};

struct SvgSize {
    std::optional<SvgLength> width;
    std::optional<SvgLength> height;
    double boxWidth = 0;   // of the viewBox; 0 when it has none
    double boxHeight = 0;
};

// None when the bytes are not an SVG document, or it gives neither a length nor a viewBox.
std::optional<SvgSize> ReadSvgSize(std::string_view bytes);

// The picture's pixels shown in a column of `columnWidth` × `columnHeight` pixels (0 when
// not known: a percent then takes the viewBox's side). None when no positive size follows.
std::optional<ImageSize> SvgPixels(const SvgSize& size, std::int32_t columnWidth, std::int32_t columnHeight);

}  // namespace formats
