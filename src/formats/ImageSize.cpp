#include "formats/ImageSize.h"

#include <algorithm>
#include <cstdlib>

#include "formats/BigEndian.h"
#include "formats/LittleEndian.h"

namespace formats {
namespace {

using Bytes = std::span<const std::uint8_t>;

bool StartsWith(Bytes image, std::initializer_list<std::uint8_t> head) {
    return image.size() >= head.size() && std::equal(head.begin(), head.end(), image.begin());
}

// The 64-bit parameters let an unsigned field above INT32_MAX arrive unchanged and be refused,
// instead of wrapping to a negative size.
std::optional<ImageSize> Sized(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return ImageSize{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

std::optional<ImageSize> PngSize(Bytes image) {
    constexpr std::size_t kSizeAt = 16;  // after the signature and IHDR's length and name
    if (image.size() < kSizeAt + 8 || !std::equal(image.begin() + 12, image.begin() + 16, "IHDR"))
        return std::nullopt;
    return Sized(ReadBe32(&image[kSizeAt]), ReadBe32(&image[kSizeAt + 4]));
}

std::optional<ImageSize> GifSize(Bytes image) {
    if (image.size() < 10) return std::nullopt;
    return Sized(ReadLe16(&image[6]), ReadLe16(&image[8]));
}

// Old OS/2 headers keep 16-bit sizes; the others 32-bit ones, the height negative for
// rows stored top down.
std::optional<ImageSize> BmpSize(Bytes image) {
    constexpr std::size_t kInfoAt = 14;
    if (image.size() < kInfoAt + 4) return std::nullopt;
    // The info header's own length tells the layouts apart: 12 means 16-bit sizes, 40 or more
    // 32-bit ones, and anything else is refused.
    const std::uint32_t infoBytes = ReadLe32(&image[kInfoAt]);
    if (infoBytes == 12 && image.size() >= kInfoAt + 12)
        return Sized(ReadLe16(&image[kInfoAt + 4]), ReadLe16(&image[kInfoAt + 6]));
    if (infoBytes < 40 || image.size() < kInfoAt + 12) return std::nullopt;
    const auto height = static_cast<std::int32_t>(ReadLe32(&image[kInfoAt + 8]));
    // Widened before the sign is dropped: a height of -2147483648 becomes 2147483648, which Sized
    // refuses, where a 32-bit abs would overflow.
    return Sized(static_cast<std::int32_t>(ReadLe32(&image[kInfoAt + 4])), std::llabs(height));
}

// The start-of-frame markers, which carry the size; C4, C8 and CC share the range but are
// tables and an extension.
bool IsStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers with no length field after them; reading one would take the next marker's bytes for a
// length.
bool StandsAlone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

std::optional<ImageSize> JpegSize(Bytes image) {
    constexpr std::uint8_t kStartOfScan = 0xDA;
    // Past the two-byte start-of-image marker; from here `at` stands on a marker at the top of
    // each round.
    std::size_t at = 2;
    while (at + 1 < image.size()) {
        if (image[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = image[at + 1];
        at += 2;
        if (marker == 0xFF) {
            // Steps back so that the second FF is tried as the start of the marker.
            --at;  // fill byte before the marker
            continue;
        }
        if (StandsAlone(marker)) continue;
        if (marker == kStartOfScan || at + 2 > image.size()) return std::nullopt;
        const std::size_t length = ReadBe16(&image[at]);
        // From `at` come length (2 bytes), precision (1), height (2) and width (2), so seven bytes
        // are needed and height precedes width.
        if (IsStartOfFrame(marker))
            return at + 7 <= image.size()
                       ? Sized(ReadBe16(&image[at + 5]), ReadBe16(&image[at + 3]))
                       : std::nullopt;
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes: with `at` 4 and length 16, the next marker is at
        // 20.
        at += length;
    }
    return std::nullopt;
}

std::uint32_t ReadLe24(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16;
}

// RIFF "WEBP", then its first chunk: a lossy frame (VP8, the size after its start code),
// a lossless one (VP8L, 14-bit sides less one) or the extended header (VP8X, 24-bit
// sides less one).
std::optional<ImageSize> WebpSize(Bytes image) {
    constexpr std::size_t kChunk = 12;
    constexpr std::size_t kData = kChunk + 8;
    if (image.size() < kData + 10) return std::nullopt;
    const auto chunk = image.subspan(kChunk, 4);
    const auto data = image.subspan(kData);
    if (std::equal(chunk.begin(), chunk.end(), "VP8 ")) {
        if (data[3] != 0x9D || data[4] != 0x01 || data[5] != 0x2A) return std::nullopt;
        return Sized(ReadLe16(&data[6]) & 0x3FFF, ReadLe16(&data[8]) & 0x3FFF);
    }
    if (std::equal(chunk.begin(), chunk.end(), "VP8L")) {
        if (data[0] != 0x2F) return std::nullopt;
        const std::uint32_t bits = ReadLe32(&data[1]);
        return Sized((bits & 0x3FFF) + 1, (bits >> 14 & 0x3FFF) + 1);
    }
    if (std::equal(chunk.begin(), chunk.end(), "VP8X"))
        return Sized(std::int64_t{ReadLe24(&data[4])} + 1, std::int64_t{ReadLe24(&data[7])} + 1);
    return std::nullopt;
}

bool IsWebp(Bytes image) {
    return image.size() >= 12 && StartsWith(image, {'R', 'I', 'F', 'F'}) &&
           std::equal(image.begin() + 8, image.begin() + 12, "WEBP");
}

}  // namespace

std::optional<std::string_view> RasterMediaType(Bytes image) {
    if (StartsWith(image, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return "image/png";
    if (StartsWith(image, {'G', 'I', 'F', '8'})) return "image/gif";
    if (StartsWith(image, {'B', 'M'})) return "image/bmp";
    if (StartsWith(image, {0xFF, 0xD8})) return "image/jpeg";
    if (IsWebp(image)) return "image/webp";
    return std::nullopt;
}

std::optional<ImageSize> ReadImageSize(Bytes image) {
    if (StartsWith(image, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return PngSize(image);
    if (StartsWith(image, {'G', 'I', 'F', '8'})) return GifSize(image);
    if (StartsWith(image, {'B', 'M'})) return BmpSize(image);
    if (StartsWith(image, {0xFF, 0xD8})) return JpegSize(image);
    if (IsWebp(image)) return WebpSize(image);
    return std::nullopt;
}

}  // namespace formats
