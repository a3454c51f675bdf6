#pragma once
// The page painters' canvas over a QImage, usually a BackBuffer's, in logical pixels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/Canvas.h"
#include "platform/qt/GlyphCache.h"

namespace platform::qt {

class QtCanvas : public Canvas {
public:
    // Paints into `image` for as long as the canvas lives, with the shaped glyphs of
    // `glyphs`, which a window keeps from one paint to the next. Both must outlive the
    // canvas.
    QtCanvas(QImage& image, GlyphCache& glyphs);
    // With glyphs of its own, for a single paint.
    explicit QtCanvas(QImage& image);

    void SelectFont(const FontChoice& font) override;
    void SetTextColor(ColorRef color) override;
    void SetTextDirection(bool rightToLeft) override { rightToLeft_ = rightToLeft; }
    void DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) override;
    void DrawSpacedText(std::int32_t x, std::int32_t y, std::u16string_view text,
                        std::span<const std::int32_t> advances) override;
    void FillRect(const Rect& rect, ColorRef color) override;
    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  ColorRef color) override;
    void DrawBitmap(std::int32_t x, std::int32_t y, const Bitmap& bitmap) override;
    void InvertRect(const Rect& rect) override;

private:
    struct LoadedFont {
        FontChoice spec;
        QFont font;
        int ascent = 0;
    };
    const LoadedFont& Load(const FontChoice& spec);
    // Runs `draw(baseline)` with the painter turned for a rotated font about (x, y).
    template <class Draw>
    void AtOrigin(std::int32_t x, std::int32_t y, Draw draw);

    GlyphCache ownGlyphs_;
    GlyphCache& glyphs_;
    QPainter painter_;
    // A page switches between at most a main and a rotated font.
    std::vector<LoadedFont> fonts_;
    std::size_t selected_ = 0;  // in fonts_, once a font is selected
    int ascent_ = 0;
    bool rotated_ = false;
    bool rightToLeft_ = false;
};

// A COLORREF (0x00BBGGRR) as Qt's colour.
QColor ToQColor(ColorRef color);

}  // namespace platform::qt
