#pragma once
// How decoded values become UTF-16 units in a sink (a TextSink, or a UnitCounter that
// only counts them).

#include <cstdint>

namespace codec {

// Below U+0020 only TAB, LF and CR are text: the layout reads the others as its own codes.
inline bool IsTextControl(std::uint32_t value) { return value == 0x09 || value == 0x0A || value == 0x0D; }
inline bool NeedsSelfUnit(std::uint32_t value) { return value < 0x20 && value != 0x09 && value != 0x0D; }

// The unit of a byte (or UTF-16 unit) that stands for itself. With `mapLoneLf` (a book's
// text), an LF whose previous byte in the file is not CR becomes CR: this platform's text
// files end their lines with LF alone, and the layout breaks lines at CR. Any other control
// below U+0020 but TAB becomes U+FFFD there, one unit for one, so that offsets stay.
inline char16_t SelfUnit(std::uint32_t value, std::uint32_t previous, bool mapLoneLf) {
    if (!mapLoneLf) return static_cast<char16_t>(value);
    if (value == 0x0A && previous != 0x0D) return 0x0D;
    if (value < 0x20 && !IsTextControl(value)) return 0xFFFD;
    return static_cast<char16_t>(value);
}

// A code point beyond the BMP takes a surrogate pair.
template <class Sink>
void PutCodePoint(char32_t codePoint, Sink& out) {
    if (codePoint < 0x10000) {
        out.Put(static_cast<char16_t>(codePoint));
        return;
    }
    const char32_t offset = codePoint - 0x10000;
    out.Put(static_cast<char16_t>(0xD800 + (offset >> 10)));
    out.Put(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

}  // namespace codec
