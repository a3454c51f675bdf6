/*
 * Converts between UTF-8 and UTF-16. Reading UTF-8 rests on NextCodePoint, so conversion, counting
 * and validation agree on what an invalid byte is.
 */
#include "platform/Utf.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the sequence at `i`, advancing `i`; an invalid byte gives U+FFFD and advances 1.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // Continuation bytes (80 to BF) cannot start a sequence, and C0 and C1 could only start
    // overlong ones, so they get length 0.
    int length = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 ? 2 : 0;
    if (length == 0 || b0 > 0xF4 || i + length > s.size()) {
        ++i;
        return kReplacement;
    }
    // The shift leaves the lead byte's payload bits: for length 3 the mask is 0F. E2 82 AC gives
    // 2, then 82, then 20AC in hex.
    char32_t code = b0 & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            // Skipping only the lead byte keeps the characters after it: E2 41 42 gives U+FFFD,
            // 'A', 'B'.
            ++i;
            return kReplacement;
        }
        code = (code << 6) | (b & 0x3F);
    }
    bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return code;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as no sequence gives more units than it has bytes.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = NextCodePoint(utf8, i);
        if (c >= 0x10000) {
            // U+1F600 leaves F600, whose upper and lower ten bits give the pair D83D DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

// Each byte after the first carries six bits: U+00E9 becomes C3 A9. Surrogates are not checked
// here; Utf16ToUtf8 replaces lone ones before it calls.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        bool high = c >= 0xD800 && c <= 0xDBFF;
        bool low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            // Undoes the split in Utf8ToUtf16; the extra step of `i` then passes over the low
            // half, which would otherwise be read as a lone surrogate.
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (high || low) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::size_t CountUtf8Chars(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++count) NextCodePoint(utf8, i);
    return count;
}

bool IsValidUtf8(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t start = i;
        // A decoded U+FFFD that took one byte stands for a bad byte, not a real U+FFFD.
        if (NextCodePoint(utf8, i) == kReplacement && i == start + 1) return false;
    }
    return true;
}

}  // namespace platform
