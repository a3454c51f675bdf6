#pragma once
// Real encoded text for the decoder tests and the benchmark: Unicode text whose every
// character all the multi-byte encodings hold, converted by glibc's iconv.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace codec_fixture {

// The iconv name of each Encode value's charset.
const char* IconvCharset(std::uint32_t encoding);

// `text` (UTF-16) converted to `charset` by iconv; nothing when a character does not convert.
std::optional<std::vector<std::uint8_t>> Encode(const std::u16string& text, const char* charset);

// Bytes in `charset` converted to UTF-16LE by iconv, as units; nothing when they do not convert.
std::optional<std::u16string> DecodeWithIconv(const std::vector<std::uint8_t>& bytes,
                                              const char* charset);

// BMP characters that Big5, GB 2312 and JIS X 0208 all hold, as the reader's tables decode
// them, less those whose row the tables pin to a value other than glibc's.
const std::vector<char16_t>& CommonCjkCharacters();

// About `units` units of text like a Chinese novel: mostly ideographs of
// CommonCjkCharacters, with ASCII, CJK punctuation and CR LF line ends. Same seed, same text.
std::u16string CommonCjkText(std::size_t units, std::uint32_t seed);

}  // namespace codec_fixture
