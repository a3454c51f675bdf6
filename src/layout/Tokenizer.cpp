#include "layout/Tokenizer.h"

#include <algorithm>

#include "layout/CellWidths.h"
#include "layout/LineBreaking.h"
#include "layout/RunDirection.h"
#include "layout/UnicodeLineBreak.h"

namespace layout {
namespace {

// No token is ever this wide; the cap keeps the pen positions inside 32 bits whatever the
// length of a run of letters.
constexpr std::int64_t kWidestToken = std::int64_t{1} << 28;

bool IsAsciiAlnum(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsVisibleNarrow(char16_t c) { return c > u' ' && c < 0x7F; }
bool IsLineEndUnit(char16_t c) { return c == u'\n' || c == u'\r'; }

// A run of proportional text is cut after this many units: wider than any line at a size a
// font can be read at, and the longest text measured at once.
constexpr std::size_t kLongestRun = 256;

// Units that no run of text holds: controls, codes, line ends, spaces.
bool EndsRun(char16_t c) { return c <= u' ' || (c >= 0x7F && c < 0xA0); }

class TokenReader {
public:
    TokenReader(LayoutState& state, std::span<const char16_t> text, const TokenRules& rules,
                const detail::LineEnds& lineEnds)
        : s_(state), text_(text), rules_(rules), lineEnds_(lineEnds), smart_(lineEnds.smartLineFeed) {}

    void Wide(char16_t c, std::uint32_t end) {
        if (IsHighSurrogate(c) && s_.scanPos < end && IsLowSurrogate(text_[s_.scanPos]))
            ++s_.scanPos;
        s_.tokenWidth = rules_.wideAdvance;
        s_.tokenKind = TokenKind::Wide;
        s_.tokenEnd = s_.scanPos;
        if (smart_ && !s_.commaSeen && IsCommaMark(c)) s_.commaSeen = true;
    }

    // Under unicode rules: a character that takes a cell, with the marks of its cluster.
    void Cell(std::uint32_t end) {
        const std::uint32_t at = s_.scanPos - 1;
        const char16_t c = text_[at];
        Wide(c, end);
        s_.scanPos = s_.tokenEnd = static_cast<std::uint32_t>(ClusterEnd(text_, at, end));
        s_.firstBreak = s_.lastBreak = ClassOf(CodePointAt(text_, at)).breakClass;
    }

    // Under unicode rules: proportional text as far as UAX #14 keeps it together and its
    // direction stays one, up to a character that takes a cell, a space or a control;
    // measured as one shaped run.
    void Run(std::uint32_t end) {
        const std::size_t start = s_.scanPos - 1;
        const CharClass first = ClassOf(CodePointAt(text_, start));
        BreakContext context = StartContext(first);
        s_.firstBreak = context.before;
        RunDirection direction;
        direction.Takes(first.bidi);
        std::size_t at = ClusterEnd(text_, start, end);
        const std::size_t longest = start + kLongestRun;
        while (at < end && at < longest && !EndsRun(text_[at])) {
            const CharClass c = ClassOf(CodePointAt(text_, at));
            if (TakesCell(text_, at, c, rules_.ambiguous) || BreakBetween(context, c) ||
                !direction.Takes(c.bidi))
                break;
            context = Advance(context, c);
            at = ClusterEnd(text_, at, end);
        }
        const std::u16string_view run(text_.data() + start, at - start);
        s_.scanPos = s_.tokenEnd = static_cast<std::uint32_t>(at);
        s_.lastBreak = context.before;
        s_.tokenKind = TokenKind::Word;
        s_.tokenWidth = static_cast<std::int32_t>(
            std::min<std::int64_t>(rules_.runWidths->Width(run), kWidestToken));
        if (smart_ && !s_.commaSeen && std::any_of(run.begin(), run.end(), IsCommaMark))
            s_.commaSeen = true;
    }

    void Word(char16_t c, std::uint32_t end) {
        std::int64_t width = rules_.charWidths[c];
        while (s_.scanPos < end && IsAsciiAlnum(text_[s_.scanPos]) && width <= rules_.widestWord)
            width += rules_.charWidths[text_[s_.scanPos++]];
        s_.tokenWidth = static_cast<std::int32_t>(std::min(width, kWidestToken));
        s_.tokenKind = TokenKind::Word;
        s_.tokenEnd = s_.scanPos;
    }

    void Narrow(char16_t c) {
        s_.tokenWidth = rules_.charWidths[c];
        s_.tokenEnd = s_.scanPos;
        if (c == u' ') {
            s_.tokenKind = TokenKind::Space;
            return;
        }
        s_.tokenKind = TokenKind::Word;
        // Under unicode rules only a control (U+007F to U+009F) comes here: it stands as a
        // word of its own, whose class says what may follow it, as every text token's does.
        if (rules_.Unicode()) s_.firstBreak = s_.lastBreak = StartContext(ClassOfUnit(c)).before;
        if (smart_ && !s_.commaSeen && c == u',') s_.commaSeen = true;
    }

    void LineEnd() {
        std::uint32_t cr = s_.scanPos - 1;
        s_.tokenKind = TokenKind::Control;
        // With no line feed every line end is a joined one, and takes its width.
        if (rules_.noLineFeed || Joined(cr))
            s_.tokenWidth = JoinedLineWidth(cr);
        else
            s_.breakAfter = true;
        s_.commaSeen = false;
    }

    void Code() {
        const std::size_t at = s_.scanPos;  // the kind unit
        if (text_.size() - at < 3) return Truncated();
        char16_t kind = text_[at];
        char16_t argument = text_[at + 1];
        std::uint32_t length = CodeLength(kind, argument);
        if (text_.size() - at < length - 1) return Truncated();
        s_.scanPos += length - 1;
        s_.tokenKind = TokenKind::Style;
        switch (kind) {
            case kCodeChapterLink:
            case kCodeNameLink:
                s_.textColor = rules_.hyperColor;
                s_.linkState = std::int32_t{argument} + 1;
                s_.linkToChapter = kind == kCodeChapterLink;
                break;
            case kCodeNameTag: s_.textColor = rules_.nameColor; break;
            case kCodePicture: Picture(argument); break;
            case kCodeMark: Mark(argument); break;
            case kCodeFontColor:
                if (rules_.useFontColor)
                    s_.textColor = argument;
                else
                    s_.tokenKind = TokenKind::Control;
                break;
            default: break;
        }
    }

    void SpanEnd() {
        const std::size_t at = s_.scanPos;
        if (text_.size() - at < kSpanEndLength - 1) return Truncated();
        char16_t kind = text_[at];
        s_.scanPos += kSpanEndLength - 1;
        s_.textColor = rules_.fontColor;
        if (kind != kEndNameTag && kind != kEndFontColor) s_.linkState = 0;
        s_.tokenKind = TokenKind::Style;
    }

    void OtherControl(char16_t c) {
        s_.tokenWidth = c == kTab ? 2 * rules_.wideAdvance : 0;
        s_.tokenKind = TokenKind::Control;
    }

private:
    // Under unicode rules a unit is turned only into one that takes a cell where it stands,
    // as it did: the passes after this one must measure the text as this one did. (A ｜
    // between Latin words is no em dash of ideograph text.)
    bool TakesCellThere(char16_t turned) const {
        return !rules_.Unicode() ||
               TakesCell(text_, s_.scanPos - 1, ClassOfUnit(turned), rules_.ambiguous);
    }

    void Truncated() {
        s_.scanPos = static_cast<std::uint32_t>(text_.size());
        s_.tokenKind = TokenKind::Control;
    }

    bool Joined(std::uint32_t cr) {
        if (lineEnds_.recorded) return lineEnds_.recorded->Joined(cr);
        return lineEnds_.decided && DecideLineEnd(cr, *lineEnds_.decided);
    }

    // Whether the pass that paginates joins the line end at `cr`, added to `joined` if so.
    bool DecideLineEnd(std::uint32_t cr, JoinedLines& joined) {
        if (cr == 0) {
            // The blank lines that open the text, CR LF or not.
            for (std::size_t i = 0; i < text_.size() && IsLineEndUnit(text_[i]); ++i)
                if (text_[i] == kCarriageReturn) joined.Add(static_cast<std::uint32_t>(i));
            return true;
        }
        if (joined.Holds(cr)) return true;  // one of those blank lines
        if (!smart_ || !ShouldJoinLine(text_, cr, s_.commaSeen)) return false;
        joined.Add(cr);
        return true;
    }

    // A joined line end is invisible between ideographs, which need no space; between two
    // words of Latin text it keeps the width of a space, so that the words do not run
    // together ("Up" and "and" on two lines read "Up and", not "Upand"). Of a run of line
    // ends only the first, the one after the word, takes the space.
    std::int32_t JoinedLineWidth(std::size_t at) const {
        if (at == 0 || !IsVisibleNarrow(text_[at - 1])) return 0;
        std::size_t next = at + 1;
        while (next < text_.size() && IsLineEndUnit(text_[next])) ++next;
        return next < text_.size() && IsVisibleNarrow(text_[next]) ? rules_.charWidths[u' '] : 0;
    }

    void Picture(char16_t entry) {
        s_.pictureIndex = entry;
        PictureSize size = rules_.pictures ? rules_.pictures->SizeOf(entry) : PictureSize{};
        bool portrait = rules_.orientation == Orientation::Portrait;
        std::int32_t along = portrait ? size.width : size.height;
        std::int32_t across = portrait ? size.height : size.width;
        if (along != 0 && across != 0) {
            s_.tokenKind = TokenKind::Picture;
            s_.tokenWidth = along + rules_.charSpace;
            s_.tokenHeight = across + rules_.lineSpace;
        } else {
            s_.tokenKind = TokenKind::Control;
            s_.tokenWidth = along;
            s_.tokenHeight = across;
        }
    }

    void Mark(char16_t letter) {
        if (letter == kMarkTabStop) {
            s_.tokenKind = TokenKind::TabStop;
            return;
        }
        if (letter == kMarkRule) {
            s_.tokenKind = TokenKind::Rule;
            s_.breakAfter = true;
            s_.lineHeight += rules_.baseLineHeight;
            return;
        }
        s_.tokenKind = TokenKind::Mark;
        s_.breakAfter = letter != kMarkPlain;
    }

    LayoutState& s_;
    std::span<const char16_t> text_;
    const TokenRules& rules_;
    const detail::LineEnds& lineEnds_;
    bool smart_;
};

detail::PlainWideBits MakePlainWideBits(bool watchCommas, detail::MarksWatched marks) {
    detail::PlainWideBits bits{};
    for (std::uint32_t c = 0; c < 0x10000; ++c) {
        const char16_t unit = static_cast<char16_t>(c);
        if (!detail::IsPlainWide(unit, watchCommas)) continue;
        if (marks != detail::MarksWatched::None && IsOpeningBracket(unit)) continue;
        if (marks == detail::MarksWatched::All && IsClosingMark(unit)) continue;
        bits[c >> 6] |= std::uint64_t{1} << (c & 63);
    }
    return bits;
}

}  // namespace

const detail::PlainWideBits& detail::PlainWideInPagination(bool watchCommas, MarksWatched marks) {
    using enum MarksWatched;
    static const std::array<PlainWideBits, 6> tables = {
        MakePlainWideBits(false, None),    MakePlainWideBits(true, None),
        MakePlainWideBits(false, Openers), MakePlainWideBits(true, Openers),
        MakePlainWideBits(false, All),     MakePlainWideBits(true, All)};
    return tables[(watchCommas ? 1 : 0) + 2 * static_cast<std::size_t>(marks)];
}

bool detail::ReadToken(LayoutState& state, std::span<const char16_t> text,
                       const TokenRules& rules, const LineEnds& lineEnds) {
    const std::uint32_t end =
        static_cast<std::uint32_t>(std::min<std::size_t>(state.scanEnd, text.size()));
    if (state.scanPos >= end) return false;
    state.breakAfter = false;
    state.restOfCut = state.hyphen != 0;
    state.hyphen = 0;
    state.tokenWidth = 0;
    state.tokenHeight = rules.baseLineHeight;
    TokenReader reader(state, text, rules, lineEnds);
    char16_t c = text[state.scanPos++];
    if (rules.Unicode() && !EndsRun(c)) {
        const CharClass info = ClassOf(CodePointAt(text, state.scanPos - 1));
        if (rules.uprightLetters || TakesCell(text, state.scanPos - 1, info, rules.ambiguous))
            reader.Cell(end);
        else
            reader.Run(end);
    } else if (c >= kFirstWide)
        reader.Wide(c, end);
    else if (IsAsciiAlnum(c))
        reader.Word(c, end);
    else if (c == kCarriageReturn)
        reader.LineEnd();
    else if (c == kCodeStart)
        reader.Code();
    else if (c == kSpanEnd)
        reader.SpanEnd();
    else if (c < u' ')
        reader.OtherControl(c);
    else
        reader.Narrow(c);
    return true;
}

}  // namespace layout
