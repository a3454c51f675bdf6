#pragma once
// Decoding whole byte strings for the tests, the ways the readers will: in blocks through
// DecodeBytes (the text loader) or byte by byte through the entry points (HTML, Palm DOC).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace codec_fixture {

using Bytes = std::vector<std::uint8_t>;

// DecodeBytes over `bytes` in blocks of `block` bytes, from a fresh state, into a sink
// with room for everything.
std::u16string DecodeInBlocks(std::uint32_t encoding, const Bytes& bytes, std::size_t block,
                              bool mapLoneLf = false);
std::u16string DecodeWhole(std::uint32_t encoding, const Bytes& bytes, bool mapLoneLf = false);

// The single-byte entry point of `encoding` (UTF-16: DecodeUtf16Le two bytes at a time).
std::u16string DecodeByteByByte(std::uint32_t encoding, const Bytes& bytes,
                                bool mapLoneLf = false);

// The bytes of a string literal that may hold NULs and bytes above 0x7F.
template <std::size_t N>
Bytes B(const char (&text)[N]) {
    return Bytes(text, text + N - 1);
}

}  // namespace codec_fixture
