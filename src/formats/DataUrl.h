#pragma once
// A data: URL (RFC 2397) as a picture's source: "data:[type][;base64],payload".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace formats {

struct DataUrl {
    std::string mediaType;  // lower case, parameters left out; "" when none is given
    std::string bytes;
};

// Whether `url` has the data: scheme (in any case).
bool IsDataUrl(std::string_view url);

// The decoded URL; none for one that is not a data: URL, whose payload is not base64 it
// says it is, or that would decode to more than `limit` bytes (checked before decoding).
std::optional<DataUrl> ReadDataUrl(std::string_view url, std::size_t limit);

}  // namespace formats
