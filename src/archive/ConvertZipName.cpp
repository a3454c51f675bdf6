/*
 * Picks a decoder for a stored name and runs it over the bytes, or widens them one by one when
 * none applies.
 */
#include "archive/ConvertZipName.h"

#include <vector>

#include "codec/Decoders.h"

namespace archive {
namespace {

// The decoder of a name, or -1 for the byte-per-character rule.
int DecoderFor(bool utf8Flag, std::uint32_t unzipEncode) {
    if (utf8Flag) return codec::kUtf8;
    switch (unzipEncode) {
        case 0: return codec::kBig5;
        case 1: return codec::kGb;
        case 5: return codec::kUtf8;
        default: return -1;
    }
}

std::u16string Decode(std::uint32_t encoding, std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // Counted first to size the buffer; the extra unit keeps it from being empty for an empty
    // name. The result takes its length from the sink, not from this size.
    std::vector<char16_t> units(codec::CountChars(encoding, data, bytes.size()) + 1);
    codec::TextSink sink{units.data(), 0, units.size()};
    codec::DecoderState state{};
    codec::DecodeBytes(encoding, data, bytes.size(), state, sink);
    return std::u16string(units.data(), sink.length);
}

}  // namespace

std::u16string ConvertZipName(std::string_view storedBytes, bool utf8Flag,
                              std::uint32_t unzipEncode) {
    const int decoder = DecoderFor(utf8Flag, unzipEncode);
    if (decoder >= 0) return Decode(static_cast<std::uint32_t>(decoder), storedBytes);
    std::u16string text;
    text.reserve(storedBytes.size());
    // Through unsigned char, byte 0xE9 becomes U+00E9; a signed char would be sign-extended to
    // U+FFE9.
    for (char byte : storedBytes) text.push_back(static_cast<unsigned char>(byte));
    return text;
}

}  // namespace archive
