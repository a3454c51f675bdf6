#pragma once
// A canvas that writes the painter's drawing operations as text, one per line, in the
// order the token walk makes them, so that a page can be checked without pixels:
//   fill L T R B C      a filled rectangle (the background first)
//   text X Y F C U...   a text token at its origin, F main or rotated, its units in hex
//   line X1 Y1 X2 Y2 C  an underline or rule line
//   image X Y E         picture entry E at its origin
//   marker X Y          the note marker
// Colours are COLORREF values in hex (0x00BBGGRR).

#include <string>

#include "platform/Canvas.h"
#include "view/PageImages.h"

namespace tool {

class PageListing : public platform::Canvas, public view::PageImages {
public:
    const std::string& text() const { return out_; }

    void SelectFont(const platform::FontChoice& font) override { rotated_ = font.rotated; }
    void SetTextColor(platform::ColorRef color) override { color_ = color; }
    void DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) override;
    void FillRect(const platform::Rect& rect, platform::ColorRef color) override;
    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  platform::ColorRef color) override;
    void DrawBitmap(std::int32_t x, std::int32_t y, const platform::Bitmap& bitmap) override;
    void InvertRect(const platform::Rect& rect) override;

    void DrawNoteMarker(platform::Canvas&, std::int32_t x, std::int32_t y) override;
    void DrawPicture(platform::Canvas&, std::int32_t x, std::int32_t y,
                     std::uint32_t entry) override;

private:
    void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::string out_;
    bool rotated_ = false;
    platform::ColorRef color_ = 0;
};

}  // namespace tool
