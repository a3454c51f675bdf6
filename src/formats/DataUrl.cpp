#include "formats/DataUrl.h"

#include "formats/Base64.h"
#include "formats/EpubPath.h"
#include "platform/AsciiCase.h"

namespace formats {
namespace {

constexpr std::string_view kScheme = "data:";

struct Header {
    std::string mediaType;
    bool base64 = false;
    std::string_view payload;
};

std::optional<Header> ReadHeader(std::string_view url) {
    if (!IsDataUrl(url)) return std::nullopt;
    const std::size_t comma = url.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string header = platform::AsciiLower(url.substr(kScheme.size(), comma - kScheme.size()));
    Header read{header.substr(0, header.find(';')), false, url.substr(comma + 1)};
    read.base64 = header.ends_with(";base64");
    while (!read.mediaType.empty() && read.mediaType.back() == ' ') read.mediaType.pop_back();
    return read;
}

}  // namespace

bool IsDataUrl(std::string_view url) {
    return url.size() >= kScheme.size() && platform::AsciiLower(url.substr(0, kScheme.size())) == kScheme;
}

std::optional<DataUrl> ReadDataUrl(std::string_view url, std::size_t limit) {
    const std::optional<Header> header = ReadHeader(url);
    if (!header) return std::nullopt;
    const std::size_t most = header->base64 ? header->payload.size() / 4 * 3 + 3 : header->payload.size();
    if (most > limit + (header->base64 ? 3 : 0)) return std::nullopt;
    std::string bytes = header->base64 ? DecodeBase64(PercentDecoded(header->payload))
                                       : PercentDecoded(header->payload);
    if (bytes.empty() || bytes.size() > limit) return std::nullopt;
    return DataUrl{header->mediaType, std::move(bytes)};
}

}  // namespace formats
