/*
 * Turns a note's text and strokes into one string and back. Encoding writes the text, a marker,
 * the ink word with its version, and then one element per stroke that has points, each opened by a
 * bar. Decoding looks for the marker and runs a Reader forward over the rest; ink it cannot parse
 * is left out, and the text before it is still returned. Writer and reader must start each stroke
 * from the same state, position zero and full pressure, because points are stored as differences.
 */
#include "annotations/InkTextForm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace annotations {
namespace {

constexpr std::u16string_view kInkWord = u"ink";
constexpr std::int64_t kMaxDigits = 9;
constexpr std::int64_t kCoordinateLimit = 10'000'000;  // tenths of a pixel
constexpr std::int64_t kMinWidth = 1;
constexpr std::int64_t kMaxWidth = 1000;
constexpr std::int64_t kFullPressure = 1000;

// ---- writing

void PutNumber(std::u16string& out, std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion always fits.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, written);
}

void PutColour(std::u16string& out, platform::ColorRef color) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int shift : {0, 8, 16}) {  // COLORREF keeps red lowest
        const unsigned byte = (color >> shift) & 0xFF;
        out += static_cast<char16_t>(kHex[byte >> 4]);
        out += static_cast<char16_t>(kHex[byte & 15]);
    }
}

std::int64_t Scaled(float value, float scale, std::int64_t low, std::int64_t high) {
    // Rounding has no defined result for infinity or NaN, so these become 0, or the lower bound
    // where that is above 0: a width of NaN is written as 1.
    if (!std::isfinite(value)) return low > 0 ? low : 0;
    return std::clamp(static_cast<std::int64_t>(std::lround(value * scale)), low, high);
}

// A red stroke of width 2 from (1, 1) at full pressure to (1.5, 2) at half pressure is written as
// |SFF0000,20:10,10;5,10,500.
void PutStroke(std::u16string& out, const InkStroke& stroke) {
    out += u"|S";
    PutColour(out, stroke.color);
    out += u',';
    PutNumber(out, Scaled(stroke.width, 10, kMinWidth, kMaxWidth));
    out += u':';
    std::int64_t x = 0, y = 0, pressure = kFullPressure;
    bool first = true;
    for (const InkPoint& point : stroke.points) {
        if (!first) out += u';';
        // Differences are taken between the rounded positions, not the floats, so rounding errors
        // do not add up along the stroke. A difference is at most 20,000,000 either way, which
        // stays within the nine digits Number accepts.
        const std::int64_t px = Scaled(point.x, 10, -kCoordinateLimit, kCoordinateLimit);
        const std::int64_t py = Scaled(point.y, 10, -kCoordinateLimit, kCoordinateLimit);
        const std::int64_t pp = Scaled(point.pressure, 1000, 0, kFullPressure);
        PutNumber(out, px - x);
        out += u',';
        PutNumber(out, py - y);
        // Pressure is written only when it changes; the reader carries the last value on to the
        // following points.
        if (pp != pressure) {
            out += u',';
            PutNumber(out, pp);
        }
        x = px, y = py, pressure = pp, first = false;
    }
}

// ---- reading

class Reader {
public:
    explicit Reader(std::u16string_view form) : form_(form) {}

    bool AtEnd() const { return at_ >= form_.size(); }
    char16_t Peek() const { return AtEnd() ? 0 : form_[at_]; }
    bool Take(char16_t unit) {
        // Peek gives 0 at the end as well as for a zero unit, so the end needs its own test.
        if (Peek() != unit || AtEnd()) return false;
        ++at_;
        return true;
    }
    // Stops on the bar and does not consume it, since ReadInk needs it to begin the next element.
    void SkipElement() {
        while (!AtEnd() && form_[at_] != u'|') ++at_;
    }

    // Nine digits keep the value far from overflow; leading zeros count towards them. A failed
    // read may already have consumed units, so callers give up the point or the stroke instead of
    // trying again.
    std::optional<std::int64_t> Number() {
        const bool negative = Take(u'-');
        std::int64_t value = 0, digits = 0;
        while (!AtEnd() && form_[at_] >= u'0' && form_[at_] <= u'9') {
            if (++digits > kMaxDigits) return std::nullopt;
            value = value * 10 + (form_[at_++] - u'0');
        }
        if (digits == 0) return std::nullopt;
        return negative ? -value : value;
    }

    std::optional<platform::ColorRef> Colour() {
        platform::ColorRef color = 0;
        for (int shift : {0, 8, 16}) {
            const int high = HexDigit(), low = HexDigit();
            if (high < 0 || low < 0) return std::nullopt;
            color |= static_cast<platform::ColorRef>(high << 4 | low) << shift;
        }
        return color;
    }

private:
    int HexDigit() {
        const char16_t unit = Peek();
        int value = -1;
        if (unit >= u'0' && unit <= u'9') value = unit - u'0';
        else if (unit >= u'A' && unit <= u'F') value = unit - u'A' + 10;
        else if (unit >= u'a' && unit <= u'f') value = unit - u'a' + 10;
        if (value >= 0) ++at_;
        return value;
    }

    std::u16string_view form_;
    std::size_t at_ = 0;
};

// Fields a later version may add; version 1 reads past them.
bool SkipFields(Reader& in) {
    while (in.Take(u',')) {
        if (!in.Number()) return false;
    }
    return true;
}

struct PointState {
    std::int64_t x = 0, y = 0, pressure = kFullPressure;
};

bool ReadPoint(Reader& in, PointState& state, InkStroke& stroke) {
    const auto dx = in.Number();
    if (!dx || !in.Take(u',')) return false;
    const auto dy = in.Number();
    if (!dy) return false;
    if (in.Take(u',')) {
        const auto pressure = in.Number();
        if (!pressure || !SkipFields(in)) return false;
        state.pressure = std::clamp<std::int64_t>(*pressure, 0, kFullPressure);
    }
    // Both terms are bounded, the sum fits in 64 bits, and the clamp puts it back in the range the
    // writer uses.
    state.x = std::clamp(state.x + *dx, -kCoordinateLimit, kCoordinateLimit);
    state.y = std::clamp(state.y + *dy, -kCoordinateLimit, kCoordinateLimit);
    stroke.points.push_back({static_cast<float>(state.x) / 10, static_cast<float>(state.y) / 10,
                             static_cast<float>(state.pressure) / kFullPressure});
    return true;
}

// Reads the stroke after its "S"; false when nothing of it could be read.
bool ReadStroke(Reader& in, std::size_t pointsLeft, InkStroke& stroke) {
    const auto colour = in.Colour();
    if (!colour || !in.Take(u',')) return false;
    const auto width = in.Number();
    if (!width || !SkipFields(in) || !in.Take(u':')) return false;
    stroke.color = *colour;
    stroke.width = static_cast<float>(std::clamp(*width, kMinWidth, kMaxWidth)) / 10;
    const std::size_t limit = std::min(pointsLeft, kMaxStrokePoints);
    PointState state;
    // A bad point ends the stroke but keeps the points before it: "10,10;5" gives one point.
    // ReadPoint adds a point only after all its fields were read.
    do {
        if (stroke.points.size() >= limit || !ReadPoint(in, state, stroke)) break;
    } while (in.Take(u';'));
    return !stroke.points.empty();
}

void ReadInk(Reader& in, std::vector<InkStroke>& strokes) {
    std::size_t points = 0;
    // The room left is passed to ReadStroke, so the stroke that reaches the total is cut short,
    // not refused.
    while (in.Take(u'|') && strokes.size() < kMaxInkStrokes && points < kMaxInkPoints) {
        InkStroke stroke;
        if (in.Take(u'S') && ReadStroke(in, kMaxInkPoints - points, stroke)) {
            points += stroke.points.size();
            strokes.push_back(std::move(stroke));
        }
        // Passes over elements of an unknown kind, broken strokes and the rest of a cut one alike,
        // so that reading resumes at the next bar.
        in.SkipElement();
    }
}

// Where the ink starts in `form`, or npos for plain text.
std::size_t InkStart(std::u16string_view form) {
    const std::size_t marker = form.find(kInkMarker);
    if (marker == std::u16string_view::npos) return marker;
    const std::u16string_view rest = form.substr(marker + 1);
    // A form cut off inside the ink word, such as the marker and "in", still counts as ink, so the
    // remnant does not show up as text.
    if (rest.size() <= kInkWord.size()) return kInkWord.starts_with(rest) ? marker : std::u16string_view::npos;
    const char16_t digit = rest[kInkWord.size()];
    if (rest.starts_with(kInkWord) && digit >= u'0' && digit <= u'9') return marker;
    return std::u16string_view::npos;
}

}  // namespace

std::u16string EncodeInkText(const InkDocument& document) {
    std::u16string out = document.text;
    // Has to happen before the real marker is appended: InkStart looks only at the first one, and
    // one typed in the text would hide the ink.
    std::replace(out.begin(), out.end(), kInkMarker, u'\uFFFD');
    if (document.strokes.empty()) return out;
    std::size_t points = 0;
    for (const InkStroke& stroke : document.strokes) points += stroke.points.size();
    out.reserve(out.size() + 16 * document.strokes.size() + 12 * points);
    out += kInkMarker;
    out += kInkWord;
    out += u'1';
    // A stroke without points is left out, as ReadStroke would reject it anyway.
    for (const InkStroke& stroke : document.strokes)
        if (!stroke.points.empty()) PutStroke(out, stroke);
    return out;
}

InkDocument DecodeInkText(std::u16string_view form) {
    InkDocument document;
    const std::size_t start = InkStart(form);
    if (start == std::u16string_view::npos) {
        document.text = form;
        return document;
    }
    document.text = form.substr(0, start);
    // For a form cut off inside the ink word the bound keeps substr from throwing; the Reader is
    // then empty, Number fails, and only the text is returned.
    const std::size_t digits = std::min(form.size(), start + 1 + kInkWord.size());
    Reader in(form.substr(digits));
    if (!in.Number()) return document;  // the version; a version past 9 digits is no ink we know
    in.SkipElement();  // what a later version puts after its number
    ReadInk(in, document.strokes);
    return document;
}

}  // namespace annotations
