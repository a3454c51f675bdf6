#pragma once
// The pixel size of a PNG, GIF, BMP, JPEG or WebP image, read from its header without decoding it:
// what the packer stores as the room layout reserves for a picture.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace formats {

struct ImageSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// None when the bytes are none of the five formats, or the header is cut short or gives
// no size.
std::optional<ImageSize> ReadImageSize(std::span<const std::uint8_t> image);
// The media type of those five formats by their signature ("image/png", …); none for any
// other bytes.
std::optional<std::string_view> RasterMediaType(std::span<const std::uint8_t> image);

}  // namespace formats
