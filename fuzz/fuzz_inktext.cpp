// Arbitrary bytes as a note's content stream (UTF-16 little-endian units, an odd last byte
// dropped as the reader drops it), through the text-form parser. Besides the sanitizers'
// verdict it checks what the note editor relies on for any content: the typed text is the
// start of the content, every stroke has points, all values lie inside the documented
// clamps, the caps hold, and writing the note back gives a form that reads as the same note.
// The seeds in fuzz/seeds/inktext are forms written by hand after the layout in
// InkTextForm.h: plain text, text with two strokes, a later version with unknown fields,
// and damaged ones (cut inside a stroke, absurd numbers, an unknown element).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRequire.h"
#include "annotations/InkTextForm.h"

namespace {

using namespace annotations;

bool InRange(float value, float low, float high) { return std::isfinite(value) && value >= low && value <= high; }

void CheckStrokes(const InkDocument& doc) {
    REQUIRE(doc.strokes.size() <= kMaxInkStrokes);
    std::size_t points = 0;
    for (const InkStroke& stroke : doc.strokes) {
        REQUIRE(!stroke.points.empty() && stroke.points.size() <= kMaxStrokePoints);
        REQUIRE(InRange(stroke.width, 0.1f, 100));
        REQUIRE(stroke.color <= 0x00FFFFFF);
        for (const InkPoint& p : stroke.points)
            REQUIRE(InRange(p.x, -1e6f, 1e6f) && InRange(p.y, -1e6f, 1e6f) && InRange(p.pressure, 0, 1));
        points += stroke.points.size();
    }
    REQUIRE(points <= kMaxInkPoints);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string form(size / 2, u'\0');
    for (std::size_t i = 0; i < form.size(); ++i)
        form[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    const InkDocument doc = DecodeInkText(form);
    REQUIRE(std::u16string_view(form).starts_with(doc.text));
    CheckStrokes(doc);
    if (doc.text.find(kInkMarker) == std::u16string::npos) REQUIRE(DecodeInkText(EncodeInkText(doc)) == doc);
    return 0;
}
