#include "layout/CellWidths.h"

#include <algorithm>
#include <memory>
#include <string>

namespace layout {
namespace {

// How far a character of ambiguous width looks for a neighbour that settles it.
constexpr std::size_t kNeighbourReach = 32;

std::unique_ptr<CellBits> MakeCellBits(AmbiguousWidth ambiguous) {
    auto bits = std::make_unique<CellBits>();
    for (std::uint32_t c = 0; c < 0x10000; ++c) {
        const CharClass& info = ClassOfUnit(static_cast<char16_t>(c));
        const bool cell = info.width == CellWidth::Cell ||
                          (info.width == CellWidth::Ambiguous && ambiguous == AmbiguousWidth::Cell);
        if (cell && !info.extends && !IsHighSurrogate(char16_t(c)) && !IsLowSurrogate(char16_t(c)))
            (*bits)[c >> 6] |= std::uint64_t{1} << (c & 63);
    }
    return bits;
}

bool IsLineEndUnit(char16_t unit) { return unit == u'\r' || unit == u'\n' || unit == 0x0003; }

// What the unit says of the text around it: a Chinese or Japanese one (true), another
// (false), or nothing.
int Verdict(char16_t unit) {
    const CharClass& info = ClassOfUnit(unit);
    if (info.letter == LetterKind::Cjk || info.width == CellWidth::Cell) return 1;
    if (info.letter == LetterKind::Other) return 0;
    return -1;
}

bool NeighboursAreCjk(std::span<const char16_t> text, std::size_t at) {
    const std::size_t low = at - std::min(at, kNeighbourReach);
    for (std::size_t i = at; i > low && !IsLineEndUnit(text[i - 1]); --i)
        if (const int verdict = Verdict(text[i - 1]); verdict >= 0) return verdict == 1;
    const std::size_t high = std::min(text.size(), at + 1 + kNeighbourReach);
    for (std::size_t i = at + 1; i < high && !IsLineEndUnit(text[i]); ++i)
        if (const int verdict = Verdict(text[i]); verdict >= 0) return verdict == 1;
    return false;
}

}  // namespace

AmbiguousWidth AmbiguousWidthFor(std::string_view tag) {
    const std::string_view primary = tag.substr(0, tag.find_first_of("-_"));
    std::string lower;
    for (char c : primary) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    if (lower.empty() || lower == "und") return AmbiguousWidth::ByNeighbours;
    for (const char* cjk : {"zh", "ja", "ko", "chi", "zho", "jpn", "kor", "cmn", "yue", "wuu", "hak", "nan"})
        if (lower == cjk) return AmbiguousWidth::Cell;
    return AmbiguousWidth::Proportional;
}

const CellBits& CellBitsFor(AmbiguousWidth ambiguous) {
    static const std::unique_ptr<CellBits> plain = MakeCellBits(AmbiguousWidth::Proportional);
    static const std::unique_ptr<CellBits> withAmbiguous = MakeCellBits(AmbiguousWidth::Cell);
    return ambiguous == AmbiguousWidth::Cell ? *withAmbiguous : *plain;
}

char32_t CodePointAt(std::span<const char16_t> text, std::size_t at) {
    const char16_t unit = text[at];
    if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]))
        return CombineSurrogates(unit, text[at + 1]);
    return unit;
}

std::size_t CodePointLength(std::span<const char16_t> text, std::size_t at) {
    return IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]) ? 2 : 1;
}

bool TakesCell(std::span<const char16_t> text, std::size_t at, const CharClass& c,
               AmbiguousWidth ambiguous) {
    if (c.width != CellWidth::Ambiguous) return c.width == CellWidth::Cell;
    if (ambiguous != AmbiguousWidth::ByNeighbours) return ambiguous == AmbiguousWidth::Cell;
    return NeighboursAreCjk(text, at);
}

std::size_t ClusterEnd(std::span<const char16_t> text, std::size_t at, std::size_t end) {
    end = std::min(end, text.size());
    if (at >= end) return at;
    bool joinNext = false;
    bool pictographic = ClassOf(CodePointAt(text, at)).pictographic;
    at += CodePointLength(text, at);
    while (at < end) {
        const CharClass c = ClassOf(CodePointAt(text, at));
        if (!c.extends && !(joinNext && c.pictographic)) break;
        // Emoji joined by a ZWJ are one picture (UAX #29, GB11).
        joinNext = pictographic && c.breakClass == BreakClass::ZWJ;
        if (c.pictographic) pictographic = true;
        at = std::min(end, at + CodePointLength(text, at));
    }
    return at;
}

}  // namespace layout
