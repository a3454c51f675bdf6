#pragma once
// A window no larger than the screen it opens on: at a high scale a dialog's own size can be
// taller than the screen, and its buttons out of reach.

class QWidget;

namespace platform::qt {

// Shrinks `window` to the available area of its screen (its parent's, else the primary),
// and moves it inside that area.
void FitToScreen(QWidget& window);

}  // namespace platform::qt
