#pragma once
// The pen on the page: pressing, dragging and lifting it select whole tokens of the current
// page (inside a run of proportional text, its characters), shown inverted, and a lift
// turns the page, opens the page's note, follows a link or asks for the float menu. The
// screen it works on is the window's.

#include <cstdint>

#include "layout/PageGeometry.h"
#include "platform/Rect.h"
#include "view/PageHitTest.h"

namespace view {

// The page as the pen sees it.
class PenScreen {
public:
    virtual ~PenScreen() = default;
    virtual PageHit HitTest(std::int32_t x, std::int32_t y) = 0;
    // The token a drag into blank space or past a line's end reaches (view::NearestTokenHit).
    virtual PageHit NearestTokenHit(std::int32_t, std::int32_t) { return {}; }
    // As view::InvertRange: the tokens whose end e satisfies a < e <= b.
    virtual void InvertRange(std::uint32_t a, std::uint32_t b) = 0;
};

// What a lift of the pen asks the window to do.
enum class PenUp {
    ClearSelectedText,  // the pen went down on no token
    NextPage,
    PrevPage,
    OpenNote,           // the pen was on the page's note marker
    FollowLink,         // a click on a link token, lifted within the tap box
    FloatMenu,          // the selection [selStart, selEnd) is made
};

class PenInput {
public:
    explicit PenInput(PenScreen& screen) : screen_(screen) {}

    // With `useClick` on the pen only turns pages, on its lift.
    void Down(std::int32_t x, std::int32_t y, bool useClick);
    // Follows the pen while a pen-down on a token holds it.
    void Move(std::int32_t x, std::int32_t y);
    PenUp Up(std::int32_t x, std::int32_t y, bool useClick, const layout::PageGeometry& geometry);

    // Takes the selection off the screen; it stays in selStart and selEnd.
    void HideSelection();
    // Selects the units [start, end) of the page, shown inverted, as a drag over them does
    // (an empty range selects nothing).
    void Select(std::uint32_t start, std::uint32_t end);
    // The page was painted anew: nothing of the selection is on screen any more.
    void PageRepainted() { selShown_ = false; }
    // Another page, or the same text laid out anew: a drag in progress ends with nothing,
    // and the selection is forgotten.
    void PageChanged();

    std::uint32_t selStart() const { return selStart_; }
    std::uint32_t selEnd() const { return selEnd_; }
    bool selShown() const { return selShown_; }
    bool captured() const { return captured_; }
    // The link under the last pen-down: its argument + 1 (0 for none), and its kind.
    std::int32_t downLinkState() const { return downLinkState_; }
    bool downLinkToChapter() const { return downLinkToChapter_; }

private:
    void Invert(std::uint32_t a, std::uint32_t b);
    // The pen crossed the anchor: the side it left is taken off the screen, the side it
    // reached up to the token at `pen` is shown.
    void CrossAnchor(bool forward, std::uint32_t pen);
    // The free end of the selection moves on its side of the anchor to `to`.
    void MoveEnd(std::uint32_t& end, std::uint32_t to, bool shrinking);

    PenScreen& screen_;
    std::uint32_t selStart_ = 0;
    std::uint32_t selEnd_ = 0;
    std::uint32_t selAnchorStart_ = 0;
    std::uint32_t selAnchorEnd_ = 0;
    bool selForward_ = true;
    bool selShown_ = false;
    bool captured_ = false;
    bool downHit_ = false;
    std::int32_t downLinkState_ = 0;
    bool downLinkToChapter_ = false;
    bool noteMarkerHit_ = false;
    platform::Rect tapBox_;
};

}  // namespace view
