#include "view/PagePainter.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "layout/CellWidths.h"
#include "view/PagePositions.h"
#include "view/PageWalk.h"
#include "view/RunClusters.h"
#include "view/ShiftedCanvas.h"
#include "view/SpreadPages.h"
#include "view/VerticalForms.h"

namespace view {
namespace {

using layout::Orientation;
using layout::TokenKind;

class PagePainter {
public:
    PagePainter(platform::Canvas& canvas, PageImages& images, const layout::PageLayout& layout,
                std::span<const char16_t> text, std::span<const HighlightRange> highlights,
                std::int32_t page)
        : canvas_(canvas),
          images_(images),
          layout_(layout),
          settings_(layout.settings()),
          g_(layout.geometry()),
          at_(g_),
          text_(text),
          page_(page),
          walk_(layout, text, page),
          highlights_(highlights, layout.pages().PageStart(page)) {}

    void Paint() {
        SelectFont(g_.orientation == Orientation::Landscape);
        if (layout_.pages().Row(page_).hasNote) {
            ScreenPoint marker = at_.NoteMarker();
            images_.DrawNoteMarker(canvas_, marker.x, marker.y);
        }
        canvas_.SetTextColor(walk_.state().textColor);
        while (walk_.Next()) {
            const TokenKind kind = walk_.state().tokenKind;
            Draw(kind);
            if (kind == TokenKind::Rule) DrawRule();
        }
    }

private:
    std::int32_t Line() const { return at_.Line(walk_.lineOffset()); }

    void Draw(TokenKind kind) {
        const layout::LayoutState& s = walk_.state();
        if (layout::IsTextToken(kind)) return DrawText(kind);
        if (kind == TokenKind::Picture) {
            ScreenPoint origin = at_.PictureOrigin(walk_.x(), Line(), s.lineHeight);
            images_.DrawPicture(canvas_, origin.x, origin.y, s.pictureIndex);
        } else if (kind == TokenKind::Style) {
            canvas_.SetTextColor(s.textColor);
        }
    }

    void DrawText(TokenKind kind) {
        const layout::LayoutState& s = walk_.state();
        if (IsShapedRun(walk_.rules(), s) && highlights_.Splits(s.tokenStart, s.tokenEnd)) {
            HighlightClusters();
        } else {
            if (highlights_.Covers(s.tokenStart)) Highlight(0, s.tokenWidth);
            highlights_.Passed(s.scanPos);
        }
        bool upright = kind == TokenKind::Wide;
        if (g_.orientation == Orientation::Vertical) SelectFont(!upright);
        SetDirection(walk_.RightToLeft());
        ScreenPoint origin = at_.TextOrigin(walk_.x(), Line(), upright);
        std::u16string_view units(text_.data() + s.tokenStart, s.tokenEnd - s.tokenStart);
        if (upright && walk_.rules().uprightLetters) origin.x += UprightShift(units);
        if (upright) units = g_.orientation == Orientation::Vertical ? VerticalForms(units, drawn_)
                                                                     : HorizontalForms(units, drawn_);
        if (s.hyphen != 0) units = WithHyphen(units, s.hyphen);
        // A run of proportional text was measured shaped as a whole and is drawn so.
        if (kind == TokenKind::Word && units.size() > 1 && !layout_.ShapedRuns())
            DrawWord(origin, units);
        else
            canvas_.DrawText(origin.x, origin.y, units);
        if (s.linkState != 0) DrawLine(at_.Underline(walk_.x(), Line(), s.tokenWidth),
                                       settings_.FontCRef);
    }

    // A letter set upright in a column, narrower than the column, stands in its middle.
    std::int32_t UprightShift(std::u16string_view units) const {
        const std::span<const char16_t> cluster(units.data(), units.size());
        if (layout::ClassOf(layout::CodePointAt(cluster, 0)).width == layout::CellWidth::Cell) return 0;
        const std::int32_t width = units.size() == 1 && units[0] < layout::kNarrowCount
                                       ? g_.charWidths[units[0]]
                                       : walk_.rules().runWidths->Width(units);
        return std::max(0, (g_.glyphCell - width) / 2);
    }

    // A word cut at the line's end is drawn with its hyphen, as it was measured.
    std::u16string_view WithHyphen(std::u16string_view units, char16_t hyphen) {
        drawn_.assign(units);
        drawn_ += hyphen;
        return drawn_;
    }

    // The part of the token from `from` to `to` along it, as shown.
    void Highlight(std::int32_t from, std::int32_t to) {
        canvas_.FillRect(at_.HighlightBox(walk_.x() + from, Line(), to - from),
                         settings_.HilightCRef);
    }

    // A highlight that begins or ends inside a run covers the clusters it holds.
    void HighlightClusters() {
        RunClusters(walk_.rules(), text_, walk_.state(), walk_.RightToLeft(), clusters_);
        for (const ClusterSpan& cluster : clusters_) {
            if (highlights_.Covers(cluster.start)) Highlight(cluster.from, cluster.to);
            highlights_.Passed(cluster.end);
        }
    }

    // A word's letters go where the layout measured them, so that the painted word is as
    // wide as the room it was given and the spaces around it stay even.
    void DrawWord(ScreenPoint origin, std::u16string_view units) {
        // One advance for each UTF-16 unit, in step with units; clearing keeps the buffer's
        // capacity for the next word.
        advances_.clear();
        for (char16_t unit : units) advances_.push_back(g_.charWidths[unit]);
        canvas_.DrawSpacedText(origin.x, origin.y, units, advances_);
    }

    // A rule's lines go by the line its break starts.
    void DrawRule() {
        const std::int32_t after = at_.Line(walk_.lineOffset() + walk_.state().lineHeight);
        DrawLine(at_.RuleLine(after), kRuleDark);
        DrawLine(at_.CompanionLine(after), kRuleLight);
    }

    void DrawLine(const ScreenLine& line, platform::ColorRef color) {
        canvas_.DrawLine(line.from.x, line.from.y, line.to.x, line.to.y, color);
    }

    // In vertical writing the font changes only where a run of ideographs meets a run of
    // narrow text.
    void SelectFont(bool rotated) {
        // fontSelected_ is needed for the first call: rotatedSelected_ starts out false, so a
        // request for the main font would look already met and no font would be selected.
        if (fontSelected_ && rotated == rotatedSelected_) return;
        const layout::LayoutFonts& fonts = layout_.fonts();
        canvas_.SelectFont(rotated ? fonts.rotatedFont : fonts.mainFont);
        fontSelected_ = true;
        rotatedSelected_ = rotated;
    }

    void SetDirection(bool rightToLeft) {
        if (rightToLeft == rightToLeft_) return;
        canvas_.SetTextDirection(rightToLeft);
        rightToLeft_ = rightToLeft;
    }

    platform::Canvas& canvas_;
    PageImages& images_;
    const layout::PageLayout& layout_;
    const settings::ReaderSettings& settings_;
    const layout::PageGeometry& g_;
    PagePositions at_;
    std::span<const char16_t> text_;
    std::int32_t page_;
    PageWalk walk_;
    HighlightCursor highlights_;
    bool fontSelected_ = false;
    bool rotatedSelected_ = false;
    bool rightToLeft_ = false;  // as the canvas was last told
    std::u16string drawn_;  // the units drawn for a token when they differ from the book's
    std::vector<std::int32_t> advances_;  // of the letters of the word being drawn
    std::vector<ClusterSpan> clusters_;   // of the run being highlighted in part
};

}  // namespace

void PaintPage(platform::Canvas& canvas, PageImages& images, const layout::PageLayout& layout,
               std::span<const char16_t> text, std::span<const HighlightRange> highlights) {
    PaintPage(canvas, images, layout, text, highlights, layout.currentPage());
}

void PaintPage(platform::Canvas& canvas, PageImages& images, const layout::PageLayout& layout,
               std::span<const char16_t> text, std::span<const HighlightRange> highlights,
               std::int32_t page) {
    canvas.FillRect(layout.geometry().clientRect, layout.settings().BGCRef);
    for (const ShownPage& shown : ShownPages(layout, page)) {
        ShiftedCanvas moved(canvas, shown.shift);
        platform::Canvas& onto = shown.shift == 0 ? canvas : moved;
        PagePainter(onto, images, layout, text, highlights, shown.page).Paint();
    }
}

}  // namespace view
