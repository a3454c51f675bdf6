#pragma once
// The size an SVG picture asks for: its root's width and height in pixels, else its viewBox.

#include <optional>
#include <string_view>

#include "formats/ImageSize.h"

namespace formats {

// None when the bytes are not an SVG document or give no positive size.
std::optional<ImageSize> ReadSvgSize(std::string_view bytes);

}  // namespace formats
