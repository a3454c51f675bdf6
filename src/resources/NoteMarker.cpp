/*
 * Draws the note marker from a character picture, turning each character into one 32-bit pixel.
 * The bitmap is built once and then shared.
 */
#include "resources/NoteMarker.h"

#include <array>
#include <string_view>

namespace resources {
namespace {

// A sheet with a folded corner and three lines of writing: '#' outline, '-' writing,
// '.' paper, ' ' transparent.
constexpr std::array<std::string_view, 9> kRows = {
    "#####   ",
    "#...##  ",
    "#...#.# ",
    "#.---###",
    "#......#",
    "#.----.#",
    "#......#",
    "#.---..#",
    "########",
};

// The top byte is the opacity: FF for drawn pixels, 00 for the transparent default.
std::uint32_t PixelFor(char c) {
    switch (c) {
        case '#': return 0xFF404040;
        case '-': return 0xFF2050C0;
        case '.': return 0xFFFFF8C0;
        default: return 0x00000000;
    }
}

// Pixels go in row by row from the top, 72 in all. Each row of kRows must stay 8 characters long
// to match the width set here.
platform::Bitmap MakeMarker() {
    platform::Bitmap bitmap;
    bitmap.width = 8;
    bitmap.height = static_cast<std::int32_t>(kRows.size());
    for (std::string_view row : kRows)
        for (char c : row) bitmap.pixels.push_back(PixelFor(c));
    return bitmap;
}

}  // namespace

// Built on the first call; the reference stays valid until the program ends.
const platform::Bitmap& NoteMarkerBitmap() {
    static const platform::Bitmap marker = MakeMarker();
    return marker;
}

}  // namespace resources
