#include "formats/Base64.h"

#include <algorithm>
#include <array>

namespace formats {
namespace {

constexpr std::uint8_t kNotBase64 = 0xFF;
constexpr std::uint8_t kSkipped = 0xFE;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::uint8_t, 256> Values() {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotBase64);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    for (char blank : {' ', '\t', '\r', '\n'}) values[static_cast<unsigned char>(blank)] = kSkipped;
    return values;
}
constexpr std::array<std::uint8_t, 256> kValues = Values();

}  // namespace

std::string DecodeBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : text) {
        if (c == '=') break;
        const std::uint8_t value = kValues[static_cast<unsigned char>(c)];
        if (value == kSkipped) continue;
        if (value == kNotBase64) return {};
        // Bits gather from the right and leave as bytes from the left. For "TW", 19 << 6 | 22 is
        // 1238 with 12 bits held; shifted right by 4 it gives 77, 'M', and 4 bits wait. Bits
        // already written stay above `held`, where the mask drops them.
        bits = bits << 6 | value;
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<char>(bits >> held & 0xFF));
        }
    }
    // Fewer than eight bits left over make no byte.
    return bytes;
}

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        for (std::size_t i = 0; i < 4; ++i)
            text.push_back(i <= count ? kAlphabet[bits >> (18 - 6 * i) & 0x3F] : '=');
    }
    return text;
}

}  // namespace formats
