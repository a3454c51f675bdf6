#include "layout/UnicodeClasses.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <array>
#include <memory>

namespace layout {
namespace {

CellWidth WidthOf(UChar32 c) {
    switch (u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH)) {
        case U_EA_WIDE:
        case U_EA_FULLWIDTH: return CellWidth::Cell;
        case U_EA_AMBIGUOUS: return CellWidth::Ambiguous;
        default: return CellWidth::Proportional;
    }
}

bool IsEastAsian(UChar32 c) {
    const auto width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH || width == U_EA_HALFWIDTH;
}

LetterKind LetterOf(UChar32 c) {
    if (!u_isalpha(c)) return LetterKind::None;
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(c, &status)) {
        case USCRIPT_HAN:
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_KATAKANA_OR_HIRAGANA:
        case USCRIPT_HANGUL:
        case USCRIPT_BOPOMOFO: return LetterKind::Cjk;
        case USCRIPT_COMMON:
        case USCRIPT_INHERITED: return LetterKind::None;
        default: return LetterKind::Other;
    }
}

// UAX #14's rule LB1: classes whose use the rules leave to the implementation.
BreakClass BreakClassOf(UChar32 c) {
    const auto value = u_getIntPropertyValue(c, UCHAR_LINE_BREAK);
    switch (value) {
        case U_LB_UNKNOWN:
        case U_LB_AMBIGUOUS:
        case U_LB_SURROGATE: return BreakClass::AL;
        case U_LB_CONDITIONAL_JAPANESE_STARTER: return BreakClass::NS;
        case U_LB_COMPLEX_CONTEXT: {
            const auto category = u_charType(c);
            return category == U_NON_SPACING_MARK || category == U_COMBINING_SPACING_MARK
                       ? BreakClass::CM
                       : BreakClass::AL;
        }
        default: return static_cast<BreakClass>(value);
    }
}

bool ExtendsCluster(UChar32 c) {
    switch (u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
        case U_GCB_EXTEND:
        case U_GCB_SPACING_MARK:
        case U_GCB_ZWJ: return true;
        default: return false;
    }
}

CharClass Compute(UChar32 c) {
    CharClass info;
    if (c >= 0xD800 && c <= 0xDFFF) return info;
    info.width = WidthOf(c);
    info.letter = LetterOf(c);
    info.breakClass = BreakClassOf(c);
    info.bidi = static_cast<BidiClass>(u_charDirection(c));
    info.extends = ExtendsCluster(c);
    info.eastAsian = IsEastAsian(c);
    info.pictographic = u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC);
    return info;
}

using UnitTable = std::array<CharClass, 0x10000>;

std::unique_ptr<UnitTable> MakeTable() {
    auto table = std::make_unique<UnitTable>();
    for (UChar32 c = 0; c < 0x10000; ++c) (*table)[static_cast<std::size_t>(c)] = Compute(c);
    return table;
}

}  // namespace

const CharClass& ClassOfUnit(char16_t unit) {
    static const std::unique_ptr<UnitTable> table = MakeTable();
    return (*table)[unit];
}

CharClass ClassOf(char32_t c) {
    if (c < 0x10000) return ClassOfUnit(static_cast<char16_t>(c));
    if (c > 0x10FFFF) return {};
    return Compute(static_cast<UChar32>(c));
}

}  // namespace layout
