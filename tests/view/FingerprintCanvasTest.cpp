// The fingerprint of a paint stands for its pixels: any difference in the calls or their
// arguments must show, and the same calls must agree.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "view/FingerprintCanvas.h"

namespace {

using Paint = std::function<void(platform::Canvas&)>;

const platform::FontChoice kFont{"Tahoma", -16, false};
// The two pixels differ, so that swapping them makes another picture.
const platform::Bitmap kMarker{2, 1, {0xFF000000, 0xFFFFFFFF}};

// A page's worth of every call; `change` alters one thing about it.
void Page(platform::Canvas& canvas, const std::function<void(platform::Canvas&)>& change = {}) {
    canvas.FillRect({0, 0, 240, 294}, 0x00FFFFFF);
    canvas.SelectFont(kFont);
    canvas.SetTextColor(0x00000000);
    canvas.DrawText(4, 8, u"第一");
    canvas.DrawText(36, 8, u"Quirel");
    canvas.DrawLine(36, 30, 90, 30, 0x00FF0000);
    canvas.DrawBitmap(200, 4, kMarker);
    canvas.InvertRect({4, 8, 36, 28});
    // Runs after the fixed calls, so a variant is the whole page plus one more call, and two
    // variants can differ in a single argument of that call.
    if (change) change(canvas);
}

std::uint64_t FingerprintOf(const Paint& paint) {
    // A new canvas for each paint, so that nothing from an earlier paint can enter the result.
    view::FingerprintCanvas canvas;
    paint(canvas);
    return canvas.fingerprint();
}

TEST(FingerprintCanvas, EveryDifferenceInTheCallsShows) {
    // The entries are compared with each other as well as with the plain page, so many come as
    // near twins: the same text at 4,8, then 5,8, then 4,9, or the same fill with colour 0 and
    // then 1. The empty text has to differ from the plain page, so a call that draws nothing still
    // counts.
    const std::vector<std::pair<std::string, Paint>> paints = {
        {"the page", [](platform::Canvas& c) { Page(c); }},
        {"one unit of text more", [](platform::Canvas& c) { Page(c, [](auto& d) { d.DrawText(4, 8, u"第"); }); }},
        {"text a pixel along", [](platform::Canvas& c) { Page(c, [](auto& d) { d.DrawText(5, 8, u"第"); }); }},
        {"text a pixel down", [](platform::Canvas& c) { Page(c, [](auto& d) { d.DrawText(4, 9, u"第"); }); }},
        {"another character", [](platform::Canvas& c) { Page(c, [](auto& d) { d.DrawText(4, 8, u"二"); }); }},
        {"empty text", [](platform::Canvas& c) { Page(c, [](auto& d) { d.DrawText(4, 8, u""); }); }},
        {"a taller font", [](platform::Canvas& c) { Page(c, [](auto& d) { d.SelectFont({"Tahoma", -17, false}); }); }},
        {"the font turned", [](platform::Canvas& c) { Page(c, [](auto& d) { d.SelectFont({"Tahoma", -16, true}); }); }},
        {"another font", [](platform::Canvas& c) { Page(c, [](auto& d) { d.SelectFont({"Tahomb", -16, false}); }); }},
        {"a colour", [](platform::Canvas& c) { Page(c, [](auto& d) { d.SetTextColor(0x00000001); }); }},
        {"a fill", [](platform::Canvas& c) { Page(c, [](auto& d) { d.FillRect({0, 0, 1, 1}, 0); }); }},
        {"a fill's colour", [](platform::Canvas& c) { Page(c, [](auto& d) { d.FillRect({0, 0, 1, 1}, 1); }); }},
        {"a line", [](platform::Canvas& c) { Page(c, [](auto& d) { d.DrawLine(0, 0, 1, 0, 0); }); }},
        {"a line's end", [](platform::Canvas& c) { Page(c, [](auto& d) { d.DrawLine(0, 0, 2, 0, 0); }); }},
        {"a picture", [](platform::Canvas& c) { Page(c, [](auto& d) { d.DrawBitmap(0, 0, kMarker); }); }},
        {"a picture's pixel", [](platform::Canvas& c) {
             // One bit away from kMarker, in the last pixel, so a fingerprint that stopped short
             // of the end would miss it.
             Page(c, [](auto& d) { d.DrawBitmap(0, 0, {2, 1, {0xFF000000, 0xFFFFFFFE}}); });
         }},
        {"a picture's first pixel", [](platform::Canvas& c) {
             // The same one-bit change in the first pixel.
             Page(c, [](auto& d) { d.DrawBitmap(0, 0, {2, 1, {0xFF000001, 0xFFFFFFFF}}); });
         }},
        {"a picture's pixels swapped", [](platform::Canvas& c) {
             // The same pixel values in the other order, which a plain sum of the pixels could not
             // tell apart.
             Page(c, [](auto& d) { d.DrawBitmap(0, 0, {2, 1, {0xFFFFFFFF, 0xFF000000}}); });
         }},
        {"an inversion", [](platform::Canvas& c) { Page(c, [](auto& d) { d.InvertRect({0, 0, 1, 1}); }); }},
        // The same text cut into other calls draws the same units elsewhere.
        {"text cut in two", [](platform::Canvas& c) {
             // Page adds its change at the end, so cutting its first text in two needs the calls
             // written out.
             c.FillRect({0, 0, 240, 294}, 0x00FFFFFF);
             c.SelectFont(kFont);
             c.SetTextColor(0x00000000);
             c.DrawText(4, 8, u"第");
             c.DrawText(4, 8, u"一");
         }},
    };
    // An insert fails when the value is already there, so the name reported is the later of the
    // two paints that collide.
    std::set<std::uint64_t> seen;
    for (const auto& [name, paint] : paints)
        EXPECT_TRUE(seen.insert(FingerprintOf(paint)).second) << name << " went unnoticed";
    // Two separate canvases must agree, which rules out a fingerprint that takes in an address or
    // a running counter.
    EXPECT_EQ(FingerprintOf(paints[0].second), FingerprintOf(paints[0].second));
}

}  // namespace
