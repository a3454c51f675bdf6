/*
 * Turns each drawing call into formatted text appended to one growing string, which the caller
 * reads when painting is done. Font and colour selections write nothing themselves: they set state
 * that the next text call prints, so they must come before the text they apply to. The other
 * operations carry all their values in their arguments.
 */
#include "PageListing.h"

#include <cstdarg>
#include <cstdio>

namespace tool {

void PageListing::Line(const char* format, ...) {
    char buffer[160];
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (length < 0) return;
    // vsnprintf returns the length the full text would need, not what it stored. A result of 200
    // is therefore cut to the 159 characters that fit before the terminator.
    out_.append(buffer, std::min<std::size_t>(std::size_t(length), sizeof buffer - 1));
}

void PageListing::DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) {
    Line("text %d %d %s 0x%08X", x, y, rotated_ ? "rotated" : "main", color_);
    // One call per unit keeps long text out of the fixed buffer, so its length has no limit there.
    for (char16_t unit : text) Line(" %04X", static_cast<unsigned>(unit));
    out_ += '\n';
}

void PageListing::FillRect(const platform::Rect& r, platform::ColorRef color) {
    Line("fill %d %d %d %d 0x%08X\n", r.left, r.top, r.right, r.bottom, color);
}

void PageListing::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                           platform::ColorRef color) {
    Line("line %d %d %d %d 0x%08X\n", x1, y1, x2, y2, color);
}

void PageListing::DrawBitmap(std::int32_t x, std::int32_t y, const platform::Bitmap& bitmap) {
    Line("bitmap %d %d %d %d\n", x, y, bitmap.width, bitmap.height);
}

void PageListing::InvertRect(const platform::Rect& r) {
    Line("invert %d %d %d %d\n", r.left, r.top, r.right, r.bottom);
}

void PageListing::DrawNoteMarker(platform::Canvas&, std::int32_t x, std::int32_t y) {
    Line("marker %d %d\n", x, y);
}

void PageListing::DrawPicture(platform::Canvas&, std::int32_t x, std::int32_t y,
                              std::uint32_t entry) {
    Line("image %d %d %u\n", x, y, entry);
}

}  // namespace tool
