#pragma once
// Bitmap 134: the 8 × 9 note sheet drawn on a page that carries an ink note.

#include "platform/Bitmap.h"

namespace resources {

const platform::Bitmap& NoteMarkerBitmap();

}  // namespace resources
