#include "layout/LineBreaking.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "layout/InlineCodes.h"

namespace layout {
namespace {

constexpr std::array<char16_t, 45> kClosingMarks = {
    u'。', u'，', u'、', u'．', u'・', u'：', u'；', u'！', u'？', u'）', u'」', u'』',
    u'】', u'〕', u'》', u'〉', u'〗', u'’', u'”', u'ぁ', u'ぃ', u'ぅ', u'ぇ', u'ぉ',
    u'っ', u'ゃ', u'ゅ', u'ょ', u'ゎ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ッ', u'ャ',
    u'ュ', u'ョ', u'ヮ', u'ヵ', u'ヶ', u'ー', u'々', u'ゝ', u'ゞ'};
constexpr std::array<char16_t, 2> kMoreClosingMarks = {u'ヽ', u'ヾ'};
constexpr std::array<char16_t, 10> kOpeningBrackets = {u'（', u'「', u'『', u'【', u'〔',
                                                       u'《', u'〈', u'〖', u'‘', u'“'};

// Pagination asks about a mark at nearly every line's end: one bit a unit.
using UnitSet = std::bitset<0x10000>;

template <std::size_t... N>
UnitSet MakeSet(const std::array<char16_t, N>&... sets) {
    UnitSet set;
    ((std::for_each(sets.begin(), sets.end(), [&](char16_t unit) { set.set(unit); })), ...);
    return set;
}

bool IsAsciiAlnum(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// How many closing marks follow one another from `at`.
std::uint32_t ClosingRunAt(std::span<const char16_t> text, std::size_t at) {
    std::uint32_t count = 0;
    while (at + count < text.size() && count < kLongestClosingRun && IsClosingMark(text[at + count]))
        ++count;
    return count;
}

// The advance of the text token that starts at `at`; 0 for anything that is not text, and
// for a word wider than a line, which goes to a line of its own wherever the bracket is.
std::int64_t AdvanceAt(std::span<const char16_t> text, std::size_t at, const TokenRules& rules) {
    if (at >= text.size()) return 0;
    const char16_t c = text[at];
    if (c >= kFirstWide) return rules.wideAdvance;
    if (c <= u' ') return 0;
    if (!IsAsciiAlnum(c)) return rules.charWidths[c];
    std::int64_t width = 0;
    for (; at < text.size() && IsAsciiAlnum(text[at]) && width <= rules.widestWord; ++at)
        width += rules.charWidths[text[at]];
    return width > rules.widestWord ? 0 : width;
}

}  // namespace

bool IsClosingMark(char16_t unit) {
    static const UnitSet set = MakeSet(kClosingMarks, kMoreClosingMarks);
    return set.test(unit);
}

bool IsOpeningBracket(char16_t unit) {
    static const UnitSet set = MakeSet(kOpeningBrackets);
    return set.test(unit);
}

bool StartsNewLine(const LayoutState& state, std::span<const char16_t> text,
                   const TokenRules& rules, const PageGeometry& geometry, std::int32_t x) {
    const std::int64_t end = std::int64_t{x} + state.tokenWidth;
    const bool past = end > geometry.lineRight;
    if (!rules.lineBreakRules || x == geometry.textArea.left || !IsTextToken(state.tokenKind) ||
        state.tokenStart >= text.size())
        return past;
    const char16_t first = text[state.tokenStart];
    const std::size_t next = state.tokenEnd;
    if (IsClosingMark(first))
        return past && !(ClosingRunAt(text, state.tokenStart) == 1 && end <= geometry.hangLimit);
    if (past) return true;
    if (IsOpeningBracket(first)) return end + AdvanceAt(text, next, rules) > geometry.lineRight;
    // The character before closing marks that do not fit goes to the next line with them.
    const std::uint32_t run = ClosingRunAt(text, next);
    if (run == 0) return false;
    const std::int64_t runEnd = end + std::int64_t{rules.wideAdvance} * run;
    if (runEnd <= geometry.lineRight) return false;
    return !(run == 1 && runEnd <= geometry.hangLimit);
}

void FitWordToLine(LayoutState& state, std::span<const char16_t> text, const TokenRules& rules,
                   const PageGeometry& geometry) {
    const std::int64_t lineWidth = std::int64_t{geometry.lineRight} - geometry.textArea.left;
    if (state.tokenKind != TokenKind::Word || state.tokenWidth <= lineWidth ||
        state.tokenEnd - state.tokenStart < 2 || state.tokenEnd > text.size())
        return;
    std::uint32_t at = state.tokenStart;
    std::int64_t width = rules.charWidths[text[at++]];
    while (at < state.tokenEnd && width + rules.charWidths[text[at]] <= lineWidth)
        width += rules.charWidths[text[at++]];
    state.scanPos = state.tokenEnd = at;
    state.tokenWidth = static_cast<std::int32_t>(width);
}

}  // namespace layout
