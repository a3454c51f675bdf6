/*
 * Draws the note marker by handing its resource bitmap straight to the canvas.
 */
#include "view/PageImages.h"

#include "resources/NoteMarker.h"

namespace view {

void BasicPageImages::DrawNoteMarker(platform::Canvas& canvas, std::int32_t x, std::int32_t y) {
    canvas.DrawBitmap(x, y, resources::NoteMarkerBitmap());
}

}  // namespace view
