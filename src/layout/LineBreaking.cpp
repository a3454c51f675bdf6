#include "layout/LineBreaking.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/CellWidths.h"
#include "layout/HyphenationPoints.h"
#include "layout/InlineCodes.h"
#include "layout/Tokenizer.h"
#include "layout/UnicodeLineBreak.h"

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

// How many units of spaces and zero-width codes the look for the next text token steps
// over before it gives up: a line does not hold more.
constexpr std::size_t kMostSkipped = 64;

// Where the next text token after `at` starts, past spaces and the codes of colours, links
// and name tags, and whether spaces came between; npos for anything else.
std::size_t NextTextAt(std::span<const char16_t> text, std::size_t at, bool& spaced,
                       std::int64_t& gap, const TokenRules& rules) {
    const std::size_t limit = std::min(text.size(), at + kMostSkipped);
    while (at < limit) {
        const char16_t c = text[at];
        if (c == u' ') {
            spaced = true;
            gap += rules.charWidths[u' '];
            ++at;
        } else if (c == kSpanEnd) {
            at += kSpanEndLength;
        } else if (c == kCodeStart && at + 2 < text.size() && text[at + 1] != kCodePicture &&
                   text[at + 1] != kCodeMark) {
            at += CodeLength(text[at + 1], text[at + 2]);
        } else {
            return c <= u' ' ? std::string_view::npos : at;
        }
    }
    return std::string_view::npos;
}

// Under unicode rules, the room the text after the token must share the line with, because
// UAX #14 lets no line end between them: spaces and the next token, or 0. Two tokens that
// both take cells are the Chinese and Japanese rules' to join, not these.
std::int64_t GluedRoom(const LayoutState& state, std::span<const char16_t> text,
                       const TokenRules& rules) {
    // A line may always end after spaces (rule LB18); what must stay with the text before
    // them was asked of that text.
    if (state.tokenKind == TokenKind::Space) return 0;
    bool spaced = false;
    std::int64_t gap = 0;
    const std::size_t at = NextTextAt(text, state.tokenEnd, spaced, gap, rules);
    if (at == std::string_view::npos) return 0;
    const CharClass next = ClassOf(CodePointAt(text, at));
    if (spaced) {
        if (!GluedAcrossSpaces(state.lastBreak, next.breakClass)) return 0;
    } else {
        BreakContext context;
        context.before = state.lastBreak;
        if (BreakBetween(context, next)) return 0;
    }
    LayoutState peek = state;
    peek.scanPos = peek.tokenStart = static_cast<std::uint32_t>(at);
    peek.scanEnd = static_cast<std::uint32_t>(text.size());
    if (!detail::ReadToken(peek, text, rules, detail::LineEnds{}) ||
        !IsTextToken(peek.tokenKind))
        return 0;
    if (state.tokenKind == TokenKind::Wide && peek.tokenKind == TokenKind::Wide) return 0;
    return gap + peek.tokenWidth;
}

// The advance of what follows an opening bracket, which must share its line.
std::int64_t AfterOpening(const LayoutState& state, std::span<const char16_t> text,
                          const TokenRules& rules) {
    if (!rules.Unicode()) return AdvanceAt(text, state.tokenEnd, rules);
    const std::int64_t room = GluedRoom(state, text, rules);
    return room != 0 ? room : AdvanceAt(text, state.tokenEnd, rules);
}

// The Chinese and Japanese rules' verdict on the token, or none where they leave it.
std::optional<bool> CjkVerdict(const LayoutState& state, std::span<const char16_t> text,
                               const TokenRules& rules, const PageGeometry& geometry,
                               std::int64_t end) {
    const bool past = end > geometry.lineRight;
    const char16_t first = text[state.tokenStart];
    const std::size_t next = state.tokenEnd;
    // Under unicode rules a proportional run that starts with a quotation mark is a word
    // of its own text, not a mark of these rules.
    const bool cellToken = !rules.Unicode() || state.tokenKind == TokenKind::Wide;
    if (cellToken && IsClosingMark(first))
        return past && !(ClosingRunAt(text, state.tokenStart) == 1 && end <= geometry.hangLimit);
    if (past) return true;
    if (cellToken && IsOpeningBracket(first))
        return end + AfterOpening(state, text, rules) > geometry.lineRight;
    // The character before closing marks that do not fit goes to the next line with them.
    const std::uint32_t run = ClosingRunAt(text, next);
    if (run == 0) return std::nullopt;
    const std::int64_t runEnd = end + std::int64_t{rules.wideAdvance} * run;
    if (runEnd <= geometry.lineRight) return false;
    return !(run == 1 && runEnd <= geometry.hangLimit);
}

// A run wider than a line keeps the clusters that fill one, at least its first: the rest
// is read as the next token.
void FitRunToLine(LayoutState& state, std::span<const char16_t> text, const TokenRules& rules,
                  std::int64_t lineWidth) {
    const std::size_t start = state.tokenStart;
    std::size_t at = ClusterEnd(text, start, state.tokenEnd);
    // The class of the last base kept, as the tokenizer would have left it had the run
    // ended there, so that every pass asks the same of what follows.
    BreakContext context = StartContext(ClassOf(CodePointAt(text, start)));
    std::int64_t width = rules.runWidths->Width({text.data() + start, at - start}, state.style.run);
    while (at < state.tokenEnd) {
        const std::size_t next = ClusterEnd(text, at, state.tokenEnd);
        const std::int64_t cluster = rules.runWidths->Width({text.data() + at, next - at}, state.style.run);
        if (width + cluster > lineWidth) break;
        width += cluster;
        context = Advance(context, ClassOf(CodePointAt(text, at)));
        at = next;
    }
    if (at >= state.tokenEnd) return;
    state.scanPos = state.tokenEnd = static_cast<std::uint32_t>(at);
    state.tokenWidth = rules.runWidths->Width({text.data() + start, at - start}, state.style.run);
    state.lastBreak = context.before;
}

// The run as the pass over the whole text reads it. A pass that ends inside the run, as the
// walk over a page that ends where a word was cut does, reads it cut short, and would cut
// the word elsewhere.
LayoutState WholeRun(const LayoutState& state, std::span<const char16_t> text,
                     const TokenRules& rules) {
    if (state.tokenEnd < state.scanEnd || state.scanEnd >= text.size()) return state;
    LayoutState whole = state;
    whole.scanPos = whole.tokenStart;
    whole.scanEnd = static_cast<std::uint32_t>(text.size());
    detail::ReadToken(whole, text, rules, detail::LineEnds{});
    return whole;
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
    // A hyphenated word was cut to fit where it stands, and its rest goes to the next line.
    if (state.hyphen != 0) return false;
    if (state.restOfCut && x != geometry.textArea.left) return true;
    const std::int64_t end = std::int64_t{x} + state.tokenWidth;
    const bool past = end > geometry.lineRight;
    if (x == geometry.textArea.left || !IsTextToken(state.tokenKind) ||
        state.tokenStart >= text.size())
        return past;
    if (rules.lineBreakRules) {
        if (const std::optional<bool> verdict = CjkVerdict(state, text, rules, geometry, end))
            return *verdict;
    } else if (past) {
        return true;
    }
    return rules.Unicode() && end + GluedRoom(state, text, rules) > geometry.lineRight;
}

void CutAtHyphenation(LayoutState& state, std::span<const char16_t> text,
                      const TokenRules& rules, const PageGeometry& geometry, std::int32_t x) {
    if (!rules.hyphenator || !rules.Unicode() || state.tokenKind != TokenKind::Word ||
        x == geometry.textArea.left || state.restOfCut || state.tokenEnd > text.size())
        return;
    const LayoutState whole = WholeRun(state, text, rules);
    if (!StartsNewLine(whole, text, rules, geometry, x)) return;
    std::vector<std::uint32_t> points;
    HyphenationPoints(text, whole.tokenStart, whole.tokenEnd, *rules.hyphenator, points);
    const std::int64_t room = std::int64_t{geometry.lineRight} - x;
    const char16_t hyphen = rules.runWidths->Hyphen();
    std::u16string part;
    for (auto cut = points.rbegin(); cut != points.rend(); ++cut) {
        if (*cut > state.tokenEnd) continue;
        part.assign(text.data() + state.tokenStart, *cut - state.tokenStart);
        part += hyphen;
        const std::int32_t width = rules.runWidths->Width(part, state.style.run);
        if (width > room) continue;
        state.scanPos = state.tokenEnd = *cut;
        state.tokenWidth = width;
        state.lastBreak = ClassOf(CodePointAt(text, *cut - 1)).breakClass;
        state.hyphen = hyphen;
        return;
    }
}

void CutWordToLine(LayoutState& state, std::span<const char16_t> text, const TokenRules& rules,
                   const PageGeometry& geometry) {
    const std::int64_t lineWidth = std::int64_t{geometry.lineRight} - geometry.textArea.left;
    if (state.tokenKind != TokenKind::Word || state.tokenWidth <= lineWidth ||
        state.tokenEnd - state.tokenStart < 2 || state.tokenEnd > text.size())
        return;
    if (rules.Unicode()) return FitRunToLine(state, text, rules, lineWidth);
    std::uint32_t at = state.tokenStart;
    std::int64_t width = rules.charWidths[text[at++]];
    while (at < state.tokenEnd && width + rules.charWidths[text[at]] <= lineWidth)
        width += rules.charWidths[text[at++]];
    state.scanPos = state.tokenEnd = at;
    state.tokenWidth = static_cast<std::int32_t>(width);
}

}  // namespace layout
