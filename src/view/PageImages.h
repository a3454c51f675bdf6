#pragma once
// The images a page may show besides its text: the note marker and inline pictures.

#include <cstdint>

#include "platform/Canvas.h"

namespace view {

class PageImages {
public:
    virtual ~PageImages() = default;
    // Both draw at natural size with the image's top-left corner at (x, y).
    virtual void DrawNoteMarker(platform::Canvas& canvas, std::int32_t x, std::int32_t y) = 0;
    // Leaves the place empty when the picture cannot be had.
    virtual void DrawPicture(platform::Canvas& canvas, std::int32_t x, std::int32_t y,
                             std::uint32_t entry) = 0;
};

// The note marker bitmap; no pictures, for books that have none.
class BasicPageImages : public PageImages {
public:
    void DrawNoteMarker(platform::Canvas& canvas, std::int32_t x, std::int32_t y) override;
    void DrawPicture(platform::Canvas&, std::int32_t, std::int32_t, std::uint32_t) override {}
};

}  // namespace view
