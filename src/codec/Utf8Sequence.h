#pragma once
// What a UTF-8 lead byte promises: how many continuation bytes follow and the range the
// first of them must lie in, which is how overlong forms, surrogates and code points past
// U+10FFFF are refused. Shared by the decoder and the validator.

#include <cstdint>

namespace codec {

struct Utf8Lead {
    int continuations;     // 0 for ASCII, -1 for a byte that cannot start a sequence
    std::uint32_t bits;    // the code point bits the lead carries
    std::uint8_t lower;    // range of the first continuation byte
    std::uint8_t upper;
};

inline Utf8Lead ClassifyUtf8Lead(std::uint32_t byte) {
    if (byte < 0x80) return {0, byte, 0, 0};
    if (byte < 0xC2) return {-1, 0, 0, 0};
    if (byte < 0xE0) return {1, byte & 0x1F, 0x80, 0xBF};
    if (byte < 0xF0) {
        return {2, byte & 0x0F, static_cast<std::uint8_t>(byte == 0xE0 ? 0xA0 : 0x80),
                static_cast<std::uint8_t>(byte == 0xED ? 0x9F : 0xBF)};
    }
    if (byte < 0xF5) {
        return {3, byte & 0x07, static_cast<std::uint8_t>(byte == 0xF0 ? 0x90 : 0x80),
                static_cast<std::uint8_t>(byte == 0xF4 ? 0x8F : 0xBF)};
    }
    return {-1, 0, 0, 0};
}

inline bool IsUtf8Continuation(std::uint32_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace codec
