#pragma once
// The Qt font for a layout font request.

#include <QFont>

#include "platform/FontChoice.h"

namespace platform::qt {

// A negative height is the character (em) height in pixels; a positive one the height of
// the whole character cell, which the font's own ascent and descent then divide.
QFont MakeQFont(const FontChoice& spec);

}  // namespace platform::qt
