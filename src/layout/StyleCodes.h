#pragma once
// The two arguments of the style codes, packed and read back. A run style says how the
// characters after it are drawn; a block style and its margins stand at the start of a
// paragraph's first line and hold for its lines up to the next block code. Sizes and
// margins are in parts of the body text's em, so that they follow the font size setting.

#include <array>
#include <cstdint>

#include "layout/InlineCodes.h"

namespace layout {

enum class RunFamily : std::uint8_t { Body, Serif, Sans, Monospace };
enum class RunShift : std::uint8_t { Baseline, Sub, Super };

struct RunStyle {
    std::uint16_t weight = 400;   // 100 to 900
    bool italic = false;
    RunFamily family = RunFamily::Body;
    bool underline = false;
    bool lineThrough = false;
    RunShift shift = RunShift::Baseline;
    bool smallCaps = false;
    std::uint16_t sizePercent = 100;  // of the body text's size, 1 to 1000

    bool operator==(const RunStyle&) const = default;
};

enum class BlockAlign : std::uint8_t { Start, End, Center, Justify };

struct BlockStyle {
    BlockAlign align = BlockAlign::Start;
    std::uint8_t headingLevel = 0;  // 1 to 6 for a heading, else 0
    bool keepWithNext = false;
    bool breakBefore = false;
    bool preformatted = false;      // spaces and line ends kept as written
    bool quotation = false;
    bool listItem = false;          // the line starts with its marker
    bool rightToLeft = false;       // the element says dir="rtl"
    std::int16_t indentSixteenths = 0;  // first-line indent, sixteenths of an em

    bool operator==(const BlockStyle&) const = default;
};

// Quarters of an em, 0 to 63 each (up to 15.75 em).
struct BlockMargins {
    std::uint8_t start = 0;
    std::uint8_t end = 0;
    std::uint8_t before = 0;  // space above the first line, collapsed with the block before
    std::uint8_t after = 0;

    bool operator==(const BlockMargins&) const = default;
};

// The style codes in force at a place of the text.
struct StyleState {
    RunStyle run;
    BlockStyle block;
    BlockMargins margins;

    bool operator==(const StyleState&) const = default;
};

using Code4 = std::array<char16_t, 4>;

// Every argument unit of a style code holds a value of 12 bits from U+0020 on: none reads as
// a control (a line end, a tab, another code's start) to a look back over the text, and none
// as a Han, kana or Hangul letter to a look for the nearest one.
inline constexpr char16_t kStyleArgument = 0x0020;
inline constexpr char16_t Argument(unsigned value) {
    return static_cast<char16_t>(kStyleArgument + (value & 0x0FFFu));
}
inline constexpr unsigned ValueOf(char16_t unit) {
    return unit < kStyleArgument ? 0u : (unit - kStyleArgument) & 0x0FFFu;
}

inline constexpr Code4 RunStyleCode(const RunStyle& s) {
    const unsigned weight = s.weight < 100 ? 1u : s.weight > 900 ? 9u : (s.weight + 50u) / 100u;
    const unsigned flags = weight | (s.italic ? 1u << 4 : 0u) |
                           (static_cast<unsigned>(s.family) << 5) | (s.underline ? 1u << 7 : 0u) |
                           (s.lineThrough ? 1u << 8 : 0u) |
                           (static_cast<unsigned>(s.shift) << 9) | (s.smallCaps ? 1u << 11 : 0u);
    const std::uint16_t size = s.sizePercent < 1 ? 1 : s.sizePercent > 1000 ? 1000 : s.sizePercent;
    return {kCodeStart, kCodeRunStyle, Argument(flags), Argument(size)};
}

// The two argument units of a run style code; a value out of range reads as the nearest
// one in range, as the units may come from a file.
inline constexpr RunStyle ReadRunStyle(char16_t flagsUnit, char16_t sizeUnit) {
    const unsigned flags = ValueOf(flagsUnit);
    const unsigned size = ValueOf(sizeUnit);
    RunStyle s;
    const unsigned weight = flags & 0xFu;
    s.weight = static_cast<std::uint16_t>(100 * (weight < 1 ? 1 : weight > 9 ? 9 : weight));
    s.italic = flags & (1u << 4);
    s.family = static_cast<RunFamily>((flags >> 5) & 3u);
    s.underline = flags & (1u << 7);
    s.lineThrough = flags & (1u << 8);
    const unsigned shift = (flags >> 9) & 3u;
    s.shift = shift > 2 ? RunShift::Baseline : static_cast<RunShift>(shift);
    s.smallCaps = flags & (1u << 11);
    s.sizePercent = static_cast<std::uint16_t>(size < 1 ? 1 : size > 1000 ? 1000 : size);
    return s;
}

inline constexpr Code4 BlockStyleCode(const BlockStyle& b) {
    const unsigned flags = static_cast<unsigned>(b.align) | (unsigned{b.headingLevel} & 7u) << 2 |
                           (b.keepWithNext ? 1u << 5 : 0u) | (b.breakBefore ? 1u << 6 : 0u) |
                           (b.preformatted ? 1u << 7 : 0u) | (b.quotation ? 1u << 8 : 0u) |
                           (b.listItem ? 1u << 9 : 0u) | (b.rightToLeft ? 1u << 10 : 0u);
    const int indent = b.indentSixteenths < -1024 ? -1024 : b.indentSixteenths > 1024 ? 1024 : b.indentSixteenths;
    return {kCodeStart, kCodeBlockStyle, Argument(flags), Argument(static_cast<unsigned>(indent + 1024))};
}

inline constexpr BlockStyle ReadBlockStyle(char16_t flagsUnit, char16_t indentUnit) {
    const unsigned flags = ValueOf(flagsUnit);
    const unsigned indent = ValueOf(indentUnit);
    BlockStyle b;
    b.align = static_cast<BlockAlign>(flags & 3u);
    const unsigned level = (flags >> 2) & 7u;
    b.headingLevel = static_cast<std::uint8_t>(level > 6 ? 0 : level);
    b.keepWithNext = flags & (1u << 5);
    b.breakBefore = flags & (1u << 6);
    b.preformatted = flags & (1u << 7);
    b.quotation = flags & (1u << 8);
    b.listItem = flags & (1u << 9);
    b.rightToLeft = flags & (1u << 10);
    b.indentSixteenths = static_cast<std::int16_t>(static_cast<int>(indent > 2048 ? 2048 : indent) - 1024);
    return b;
}

inline constexpr unsigned Quarters6(std::uint8_t quarters) { return quarters > 63 ? 63u : quarters; }

inline constexpr Code4 BlockMarginsCode(const BlockMargins& m) {
    return {kCodeStart, kCodeBlockMargins, Argument(Quarters6(m.start) | Quarters6(m.end) << 6),
            Argument(Quarters6(m.before) | Quarters6(m.after) << 6)};
}

inline constexpr BlockMargins ReadBlockMargins(char16_t sidesUnit, char16_t verticalUnit) {
    const unsigned sides = ValueOf(sidesUnit);
    const unsigned vertical = ValueOf(verticalUnit);
    return {static_cast<std::uint8_t>(sides & 0x3F), static_cast<std::uint8_t>(sides >> 6),
            static_cast<std::uint8_t>(vertical & 0x3F), static_cast<std::uint8_t>(vertical >> 6)};
}

}  // namespace layout
