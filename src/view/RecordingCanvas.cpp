#include "view/RecordingCanvas.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "platform/Utf.h"
#include "view/CallCanvasCalls.h"

namespace view {
namespace {

std::string Point(std::int32_t x, std::int32_t y) {
    return std::to_string(x) + "," + std::to_string(y);
}

std::string ColorText(platform::ColorRef color) {
    char text[16];
    // The prefix, eight digits and the final zero take 11 of the 16 bytes.
    std::snprintf(text, sizeof text, "0x%08X", color);
    return text;
}

}  // namespace

void RecordingCanvas::ListFormatted(const char* format, va_list arguments) {
    char buffer[160];
    int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    if (length < 0) return;
    // vsnprintf returns the length the whole text needed, even when it was cut. For 200 characters
    // only 159 are in the buffer, and appending 200 would read past its end.
    listing_.append(buffer, std::min<std::size_t>(std::size_t(length), sizeof buffer - 1));
}

void RecordingCanvas::List(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    ListFormatted(format, arguments);
    va_end(arguments);
}

void RecordingCanvas::Keep(std::string call, const char* format, ...) {
    calls_.push_back(std::move(call));
    va_list arguments;
    va_start(arguments, format);
    ListFormatted(format, arguments);
    va_end(arguments);
}

void RecordingCanvas::ListText(const CanvasCall& c) {
    calls_.push_back("text " + Point(c.x, c.y) + " " + platform::Utf16ToUtf8(c.text));
    List("text %d %d %s 0x%08X", c.x, c.y, rotated_ ? "rotated" : "main", color_);
    // Each unit is a List call of its own, so a long word is not cut at the buffer's size. The
    // text "Ab" ends its line with 0041 0062.
    for (char16_t unit : c.text) List(" %04X", static_cast<unsigned>(unit));
    listing_ += '\n';
}

// A font other than the one named last: its family, pixel size, weight and slant.
void RecordingCanvas::ListFont(platform::FontChoice font) {
    font.rotated = false;
    if (!listedFont_) {
        listedFont_ = font;
        return;
    }
    if (font == *listedFont_) return;
    listedFont_ = font;
    List("font %s %d %u %s\n", font.name.c_str(), font.height < 0 ? -font.height : font.height,
         unsigned{font.weight}, font.italic ? "italic" : "upright");
}

void RecordingCanvas::Take(const CanvasCall& c) {
    using Kind = CanvasCall::Kind;
    const std::string box = Point(c.x, c.y) + "-" + Point(c.x2, c.y2);
    switch (c.kind) {
        case Kind::SelectFont:
            rotated_ = c.font->rotated;
            calls_.push_back(rotated_ ? "font rotated" : "font main");
            return ListFont(*c.font);
        case Kind::SetTextColor:
            color_ = c.color;
            calls_.push_back("color " + ColorText(c.color));
            return;
        case Kind::SetTextDirection:
            return Keep(c.x ? "direction rtl" : "direction ltr", "direction %s\n",
                        c.x ? "rtl" : "ltr");
        case Kind::DrawText: return ListText(c);
        case Kind::FillRect:
            return Keep("fill " + box + " " + ColorText(c.color), "fill %d %d %d %d 0x%08X\n",
                        c.x, c.y, c.x2, c.y2, c.color);
        case Kind::DrawLine:
            return Keep("line " + box + " " + ColorText(c.color), "line %d %d %d %d 0x%08X\n",
                        c.x, c.y, c.x2, c.y2, c.color);
        case Kind::DrawBitmap:
            return Keep("bitmap " + Point(c.x, c.y) + " " + std::to_string(c.bitmap->width) +
                            "x" + std::to_string(c.bitmap->height),
                        "bitmap %d %d %d %d\n", c.x, c.y, c.bitmap->width, c.bitmap->height);
        case Kind::InvertRect:
            return Keep("invert " + box, "invert %d %d %d %d\n", c.x, c.y, c.x2, c.y2);
    }
}

void RecordingCanvas::DrawNoteMarker(platform::Canvas&, std::int32_t x, std::int32_t y) {
    Keep("marker " + Point(x, y), "marker %d %d\n", x, y);
}

void RecordingCanvas::DrawPicture(platform::Canvas&, std::int32_t x, std::int32_t y,
                                  std::uint32_t entry) {
    Keep("picture " + Point(x, y) + " " + std::to_string(entry), "image %d %d %u\n", x, y, entry);
}

// The kind must be a whole first word: "font" finds "font main" and "font rotated", while "fon"
// finds nothing.
std::vector<std::string> RecordingCanvas::Only(std::string_view kind) const {
    std::vector<std::string> found;
    for (const std::string& call : calls_)
        if (call.compare(0, kind.size(), kind) == 0 && call.size() > kind.size() &&
            call[kind.size()] == ' ')
            found.push_back(call);
    return found;
}

// The base's members are instantiated here, where their definitions are included.
template class CallCanvas<RecordingCanvas>;

}  // namespace view
