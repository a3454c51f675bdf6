#pragma once
// What the layout asks of a character besides its code: its East Asian Width (UAX #11), its
// line-breaking class (UAX #14), its bidirectional class (UAX #9), whether it extends the
// grapheme cluster before it (UAX #29) and which kind of letter it is. The answers are
// Unicode's, from ICU; those of the BMP are kept in one table, since pagination asks of
// nearly every unit.

#include <cstdint>

namespace layout {

enum class CellWidth : std::uint8_t {
    Proportional,  // N, Na and H: measured by the font
    Cell,          // W and F: an ideograph cell
    Ambiguous,     // A: a cell in Chinese, Japanese or Korean text, else proportional
};

enum class LetterKind : std::uint8_t {
    None,   // not a letter
    Cjk,    // Han, kana, Hangul, Bopomofo
    Other,  // a letter of any other script
};

// Line-breaking classes as UAX #14 names them, after its rule LB1 (AI, SG and XX are AL; SA
// is AL, or CM for its marks; CJ is NS). The values are ICU's ULineBreak.
enum class BreakClass : std::uint8_t {
    AL = 2, B2 = 3, BA = 4, BB = 5, BK = 6, CB = 7, CL = 8, CM = 9, CR = 10, EX = 11,
    GL = 12, HY = 13, ID = 14, IN = 15, IS = 16, LF = 17, NS = 18, NU = 19, OP = 20,
    PO = 21, PR = 22, QU = 23, SP = 26, SY = 27, ZW = 28, NL = 29, WJ = 30, H2 = 31,
    H3 = 32, JL = 33, JT = 34, JV = 35, CP = 36, HL = 38, RI = 39, EB = 40, EM = 41,
    ZWJ = 42,
};

// Bidirectional classes as UAX #9 names them; the values are ICU's UCharDirection.
enum class BidiClass : std::uint8_t {
    L = 0, R = 1, EN = 2, ES = 3, ET = 4, AN = 5, CS = 6, B = 7, S = 8, WS = 9, ON = 10,
    LRE = 11, LRO = 12, AL = 13, RLE = 14, RLO = 15, PDF = 16, NSM = 17, BN = 18, FSI = 19,
    LRI = 20, RLI = 21, PDI = 22,
};

// R and AL: a letter of a script written from right to left.
inline bool IsRightToLeft(BidiClass c) { return c == BidiClass::R || c == BidiClass::AL; }
// The embeddings, overrides and isolates and the codes that end them: each changes the
// level of what follows it.
inline bool IsExplicitBidi(BidiClass c) {
    return (c >= BidiClass::LRE && c <= BidiClass::PDF && c != BidiClass::AL) ||
           c >= BidiClass::FSI;
}

// Eight bytes, so that the copy pagination makes of nearly every unit's is one move.
struct alignas(8) CharClass {
    CellWidth width = CellWidth::Proportional;
    LetterKind letter = LetterKind::None;
    BreakClass breakClass = BreakClass::AL;
    BidiClass bidi = BidiClass::L;
    // A combining mark, a variation selector, a joiner or another unit that belongs to the
    // grapheme cluster of the character before it (UAX #29 Extend, ZWJ, SpacingMark).
    bool extends = false;
    // East Asian Width F, W or H: what UAX #14's rule LB30 leaves out of its brackets.
    bool eastAsian = false;
    // Extended_Pictographic: a ZWJ joins the next one to the cluster.
    bool pictographic = false;
};
static_assert(sizeof(CharClass) == 8);

// The classes of code point `c`; a lone surrogate is a proportional AL.
CharClass ClassOf(char32_t c);
// The same for a BMP unit from the table, without a call into ICU.
const CharClass& ClassOfUnit(char16_t unit);

inline bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
inline char32_t CombineSurrogates(char16_t high, char16_t low) {
    return 0x10000 + ((char32_t{high} - 0xD800) << 10) + (char32_t{low} - 0xDC00);
}

}  // namespace layout
