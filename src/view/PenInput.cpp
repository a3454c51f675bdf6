#include "view/PenInput.h"

#include <algorithm>

#include "view/PageTurnRules.h"

namespace view {
namespace {

// A click counts as one while the pen lifts 5 pixels left of or above the press point, or 4
// right of or below it.
constexpr std::int32_t kTapReach = 5;

}  // namespace

void PenInput::Invert(std::uint32_t a, std::uint32_t b) {
    screen_.InvertRange(a, b);
    selShown_ = true;
}

void PenInput::Down(std::int32_t x, std::int32_t y, bool useClick) {
    if (useClick) return;
    tapBox_ = {x - kTapReach, y - kTapReach, x + kTapReach, y + kTapReach};
    HideSelection();
    selStart_ = selEnd_;
    const PageHit hit = screen_.HitTest(x, y);
    noteMarkerHit_ = hit.kind == PageHit::NoteMarker;
    downHit_ = hit.kind == PageHit::Token;
    downLinkState_ = hit.linkState;
    downLinkToChapter_ = hit.linkToChapter;
    if (!downHit_) return;
    selAnchorStart_ = selStart_ = hit.start;
    selAnchorEnd_ = selEnd_ = hit.end;
    if (selStart_ != selEnd_) Invert(selStart_, selEnd_);
    captured_ = true;
    selForward_ = true;
}

void PenInput::Move(std::int32_t x, std::int32_t y) {
    if (!captured_) return;
    PageHit hit = screen_.HitTest(x, y);
    noteMarkerHit_ = hit.kind == PageHit::NoteMarker;
    // A fast move leaves no event over the text between: the selection still reaches
    // the text nearest the pointer.
    if (hit.kind == PageHit::None) hit = screen_.NearestTokenHit(x, y);
    if (hit.kind != PageHit::Token) return;
    const bool after = hit.end > selAnchorEnd_;
    if (after != selForward_) return CrossAnchor(after, after ? hit.end : hit.start);
    if (after)
        MoveEnd(selEnd_, hit.end, hit.end < selEnd_);
    else
        MoveEnd(selStart_, hit.start, hit.start > selStart_);
}

void PenInput::CrossAnchor(bool forward, std::uint32_t pen) {
    if (forward) {
        screen_.InvertRange(selStart_, selAnchorStart_);
        selStart_ = selAnchorStart_;
        selEnd_ = pen;
        Invert(selAnchorEnd_, pen);
    } else {
        screen_.InvertRange(selAnchorEnd_, selEnd_);
        selStart_ = pen;
        selEnd_ = selAnchorEnd_;
        Invert(pen, selAnchorStart_);
    }
    selForward_ = forward;
}

void PenInput::MoveEnd(std::uint32_t& end, std::uint32_t to, bool shrinking) {
    if (shrinking)
        screen_.InvertRange(std::min(end, to), std::max(end, to));
    else
        Invert(std::min(end, to), std::max(end, to));
    end = to;
}

PenUp PenInput::Up(std::int32_t x, std::int32_t y, bool useClick,
                   const layout::PageGeometry& geometry) {
    captured_ = false;
    if (useClick) return TapTurnsForward(geometry, x, y) ? PenUp::NextPage : PenUp::PrevPage;
    if (noteMarkerHit_) return PenUp::OpenNote;
    if (!downHit_) return PenUp::ClearSelectedText;
    downHit_ = false;
    if (downLinkState_ != 0 && tapBox_.Contains(x, y)) return PenUp::FollowLink;
    return PenUp::FloatMenu;
}

void PenInput::HideSelection() {
    if (!selShown_) return;
    screen_.InvertRange(selStart_, selEnd_);
    selShown_ = false;
}

void PenInput::Select(std::uint32_t start, std::uint32_t end) {
    HideSelection();
    selStart_ = selAnchorStart_ = start;
    selEnd_ = selAnchorEnd_ = end;
    selForward_ = true;
    if (end > start) Invert(start, end);
}

void PenInput::PageChanged() {
    // What was selected is no longer on screen: nothing may act on it any more.
    selStart_ = selEnd_ = selAnchorStart_ = selAnchorEnd_ = 0;
    selShown_ = false;
    captured_ = false;
    downHit_ = false;
    noteMarkerHit_ = false;
}

}  // namespace view
