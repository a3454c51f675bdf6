#include "layout/Paginate.h"

#include <algorithm>

#include "layout/InlineCodes.h"
#include "layout/LineBreaking.h"
#include "layout/LinePlacement.h"
#include "layout/SmartLineFeed.h"
#include "layout/Tokenizer.h"

namespace layout {
namespace {

// Tokens between two looks at the cancel flag: a few microseconds of work.
constexpr std::uint32_t kTokensPerCancelCheck = 4096;

class Paginator {
public:
    Paginator(PageTable& table, std::span<const char16_t> text, const PageGeometry& geometry,
              const TokenRules& rules, bool smartCR)
        : table_(table), text_(text), g_(geometry), rules_(rules), smartCR_(smartCR) {}

    // False when `cancel` stopped the pass or `pageLimit` pages were complete before the
    // end of the text; the table then ends at the last page begun.
    bool Run(const PassStart& start, std::size_t pageLimit, const std::atomic<bool>* cancel) {
        page_ = PageEntry{start.linkState, start.textColor, false, start.offset};
        table_.Restart(page_);
        s_.Begin(start.offset, static_cast<std::uint32_t>(text_.size()), g_.baseLineHeight,
                 start.linkState, start.textColor);
        s_.commaSeen = start.commaSeen;
        smart_ = start.smart && smartCR_;
        firstBreakPending_ = !start.smart;
        FreshPage();
        firstOverflowed_ = start.overflowed;
        for (std::uint32_t tokens = 0;; ++tokens) {
            if (!firstOverflowed_) SkipPlainRun();
            lineBefore_ = s_.lineHeight;
            if (!NextToken(s_, text_, rules_, smart_, table_.JoinedRecord())) break;
            Place();
            s_.tokenStart = s_.scanPos;
            if (table_.rows().size() > pageLimit) return false;
            if (cancel && tokens % kTokensPerCancelCheck == 0 &&
                cancel->load(std::memory_order_relaxed))
                return false;
        }
        page_.start = s_.scanPos;
        table_.Finish(page_);
        return true;
    }

private:
    // Plain ideographs that fit on the line do nothing but move the pen, and a Chinese book
    // is mostly runs of them: they are taken here, as the loop would take them one by one.
    void SkipPlainRun() {
        const std::uint32_t end =
            static_cast<std::uint32_t>(std::min<std::size_t>(s_.scanEnd, text_.size()));
        const std::int32_t advance = rules_.wideAdvance;
        const std::int32_t lastX = g_.lineRight - advance;
        const bool watch = smart_ && !s_.commaSeen;
        const char16_t* units = text_.data();
        std::uint32_t at = s_.scanPos;
        std::int32_t x = x_;
        if (rules_.Unicode()) {
            // Only ideographs whose next unit takes a cell too: the last before other text
            // goes through the rules that decide whether the line may end after it.
            const CellBits& cells = *rules_.cells;
            const auto cell = [&](std::uint32_t i) { return i + 1 >= end || detail::TestUnit(cells, units[i + 1]); };
            const detail::PlainWideBits& middle = detail::PlainWideInPagination(
                watch, rules_.lineBreakRules ? detail::MarksWatched::Openers : detail::MarksWatched::None);
            const detail::PlainWideBits& nearEnd = detail::PlainWideInPagination(
                watch, rules_.lineBreakRules ? detail::MarksWatched::All : detail::MarksWatched::None);
            const std::int64_t middleX = std::int64_t{lastX} - std::int64_t{advance} * kLongestClosingRun;
            while (at < end && x <= middleX && detail::TestUnit(middle, units[at]) &&
                   detail::TestUnit(cells, units[at]) && cell(at)) {
                x += advance;
                ++at;
            }
            while (at + 1 < end && x <= lastX && detail::TestUnit(middle, units[at]) &&
                   detail::TestUnit(cells, units[at]) && cell(at) &&
                   (!detail::TestUnit(nearEnd, units[at]) || detail::TestUnit(nearEnd, units[at + 1]))) {
                x += advance;
                ++at;
            }
        } else if (!rules_.lineBreakRules) {
            const detail::PlainWideBits& plain = detail::PlainWideInPagination(watch, detail::MarksWatched::None);
            while (at < end && x <= lastX && detail::TestUnit(plain, units[at])) {
                x += advance;
                ++at;
            }
        } else {
            // Far from the line's end a closing mark is placed like any ideograph. Near it, a
            // mark that fits still is, and an ideograph is unless a mark follows it: then the
            // rules say whether it goes to the next line with the mark.
            const detail::PlainWideBits& middle = detail::PlainWideInPagination(watch, detail::MarksWatched::Openers);
            const std::int64_t middleX = std::int64_t{lastX} - std::int64_t{advance} * kLongestClosingRun;
            while (at < end && x <= middleX && detail::TestUnit(middle, units[at])) {
                x += advance;
                ++at;
            }
            const detail::PlainWideBits& nearEnd = detail::PlainWideInPagination(watch, detail::MarksWatched::All);
            while (at + 1 < end && x <= lastX && detail::TestUnit(middle, units[at]) &&
                   (!detail::TestUnit(nearEnd, units[at]) || detail::TestUnit(nearEnd, units[at + 1]))) {
                x += advance;
                ++at;
            }
        }
        if (at == s_.scanPos) return;
        x_ = x;
        s_.scanPos = s_.tokenStart = s_.tokenEnd = at;
        s_.tokenKind = TokenKind::Wide;
        s_.tokenWidth = advance;
        s_.tokenHeight = rules_.baseLineHeight;
        s_.breakAfter = false;
        if (rules_.Unicode()) s_.firstBreak = s_.lastBreak = ClassOfUnit(units[at - 1]).breakClass;
    }

    void Place() {
        if (s_.tokenKind == TokenKind::TabStop)
            x_ = NextTabColumn(x_, g_.textArea.left, g_.tabWidth);
        HyphenateAtLineEnd(s_, text_, rules_, g_, x_);
        FitWordToLine(s_, text_, rules_, g_);
        if (firstOverflowed_) {
            firstOverflowed_ = false;
            return PlaceFirstOnPage();
        }
        if (StartsNewLine(s_, text_, rules_, g_, x_)) {
            if (s_.tokenHeight + s_.lineHeight + y_ > g_.pageBottom) return PlaceOnNewPage();
            y_ += s_.lineHeight;
            x_ = g_.textArea.left;
            s_.lineHeight = g_.baseLineHeight;
        }
        if (s_.tokenKind == TokenKind::Picture) {
            if (s_.tokenHeight + y_ > g_.pictureBottom) return PlaceOnNewPage();
            s_.lineHeight = std::max(s_.lineHeight, s_.tokenHeight);
        }
        EndToken();
    }

    // The token starts the next page, placed as the painter will place it there: one too
    // wide for any line leaves the first line empty, a line end still ends its line and a
    // rule keeps its blank line. (Taking it on the first line regardless, as the handheld
    // did, made the painted page a line longer than the page the table holds, and the
    // page's last line fell off the screen.)
    void PlaceOnNewPage() {
        StartPage(s_.tokenStart);
        PlaceFirstOnPage();
    }

    void PlaceFirstOnPage() {
        std::int32_t addedByToken = s_.lineHeight - lineBefore_;
        FreshPage();
        s_.lineHeight += addedByToken;
        if (g_.textArea.left + s_.tokenWidth > g_.lineRight) {
            y_ += s_.lineHeight;
            s_.lineHeight = g_.baseLineHeight;
        }
        if (s_.tokenKind == TokenKind::Picture)
            s_.lineHeight = std::max(s_.lineHeight, s_.tokenHeight);
        if (s_.breakAfter) return Break();
        if (!TakesNoRoomAtLineStart(s_, text_)) x_ += s_.tokenWidth;
    }

    void EndToken() {
        if (s_.breakAfter) return Break();
        if (x_ != g_.textArea.left || !TakesNoRoomAtLineStart(s_, text_)) x_ += s_.tokenWidth;
    }

    void Break() {
        if (firstBreakPending_) {
            firstBreakPending_ = false;
            smart_ = smartCR_;
        }
        // A line end that fills the page begins the next one. Where a picture's line ends
        // the text, nothing follows: a cover's page has no blank page after it. (The last
        // line end of text lines still begins the empty page the handheld showed, which the
        // page tables of text books keep.)
        if (s_.tokenHeight + s_.lineHeight + y_ > g_.pageBottom) {
            const bool pictureEndsText = s_.scanPos >= text_.size() && s_.lineHeight > g_.baseLineHeight;
            if (!pictureEndsText) StartPage(s_.scanPos);
            y_ = g_.textArea.top;
        } else {
            y_ += s_.lineHeight;
        }
        x_ = g_.textArea.left;
        s_.lineHeight = g_.baseLineHeight;
    }

    void FreshPage() {
        x_ = g_.textArea.left;
        y_ = g_.textArea.top;
        s_.lineHeight = g_.baseLineHeight;
    }

    void StartPage(std::uint32_t start) {
        page_.linkState = s_.linkState;
        page_.textColor = s_.textColor;
        page_.start = start;
        table_.AddPage(page_);
    }

    PageTable& table_;
    std::span<const char16_t> text_;
    const PageGeometry& g_;
    const TokenRules& rules_;
    const bool smartCR_;
    LayoutState s_;
    PageEntry page_;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t lineBefore_ = 0;  // the line's height before the token was read
    bool smart_ = false;
    bool firstBreakPending_ = true;
    bool firstOverflowed_ = false;  // the first token is placed as one that began the page
};

PassStart TextStart(const TokenRules& rules) { return PassStart{0, 0, rules.fontColor}; }

constexpr std::size_t kNoPageLimit = static_cast<std::size_t>(-1);

// A line break before `offset`: a CR that is not one of the CRs the text begins with,
// which are joined. Looked for from `offset` back, so that only the units back to the last
// line end are read however far into the text `offset` lies.
bool BreakBefore(std::span<const char16_t> text, std::uint32_t offset) {
    std::uint32_t cr = offset;
    while (cr > 0 && text[cr - 1] != kCarriageReturn) --cr;
    if (cr == 0) return false;
    // text[cr - 1] is the last CR: it follows the leading ones when any unit before it is
    // not a CR.
    std::uint32_t at = cr - 1;
    while (at > 0 && text[at - 1] == kCarriageReturn) --at;
    return at > 0;
}

bool CommaSinceLineEnd(std::span<const char16_t> text, std::uint32_t offset) {
    for (std::uint32_t at = offset; at > 0; --at) {
        const char16_t unit = text[at - 1];
        if (unit == kCarriageReturn) return false;
        if (IsCommaMark(unit)) return true;
    }
    return false;
}

// Whether the whole pass joins the line end at `cr`, as far as the units before it tell.
bool JoinedBefore(std::span<const char16_t> text, std::uint32_t cr, const TokenRules& rules,
                  bool smartCR) {
    if (cr == 0 || !smartCR || rules.noLineFeed || !BreakBefore(text, cr)) return cr == 0;
    return ShouldJoinLine(text, cr, CommaSinceLineEnd(text, cr));
}

}  // namespace

void Paginate(PageTable& table, std::span<const char16_t> text, const PageGeometry& geometry,
              const TokenRules& rules, bool smartCR) {
    Paginator(table, text, geometry, rules, smartCR).Run(TextStart(rules), kNoPageLimit, nullptr);
}

bool Paginate(PageTable& table, std::span<const char16_t> text, const PageGeometry& geometry,
              const TokenRules& rules, bool smartCR, const std::atomic<bool>& cancel) {
    return Paginator(table, text, geometry, rules, smartCR).Run(TextStart(rules), kNoPageLimit, &cancel);
}

PassStart PassStartAt(std::span<const char16_t> text, std::uint32_t offset,
                      const TokenRules& rules, bool smartCR) {
    PassStart start = TextStart(rules);
    const std::uint32_t at = static_cast<std::uint32_t>(std::min<std::size_t>(offset, text.size()));
    start.offset = at;
    start.smart = !rules.noLineFeed && BreakBefore(text, at);
    start.commaSeen = smartCR && start.smart && CommaSinceLineEnd(text, at);
    start.overflowed = at > 0 && !(text[at - 1] == kCarriageReturn && !rules.noLineFeed &&
                                   !JoinedBefore(text, at - 1, rules, smartCR));
    return start;
}

bool PassLooksBackWithin(std::span<const char16_t> text, std::size_t from, std::size_t offset) {
    if (from == 0) return true;
    std::size_t at = std::min(offset, text.size());
    for (int lineEnd = 0; lineEnd < 2; ++lineEnd) {
        while (at > from && text[at - 1] != kCarriageReturn) --at;
        if (at == from) return false;
        --at;
    }
    while (at > from && text[at - 1] == kCarriageReturn) --at;
    return at > from;
}

void PaginateAhead(PageTable& table, std::span<const char16_t> text, const PageGeometry& geometry,
                   const TokenRules& rules, bool smartCR, const PassStart& start,
                   std::int32_t pageLimit) {
    const std::size_t limit = static_cast<std::size_t>(std::max(1, pageLimit));
    Paginator(table, text, geometry, rules, smartCR).Run(start, limit, nullptr);
}

}  // namespace layout
