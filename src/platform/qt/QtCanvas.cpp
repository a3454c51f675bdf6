#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QTransform>
#include <algorithm>

#include "platform/qt/QtFont.h"

namespace platform::qt {
namespace {

// A line along one axis from `from` up to but not including `to`, as [first, last).
std::pair<std::int32_t, std::int32_t> HalfOpen(std::int32_t from, std::int32_t to) {
    return from < to ? std::pair{from, to} : std::pair{to + 1, from + 1};
}

}  // namespace

QColor ToQColor(ColorRef color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

QtCanvas::QtCanvas(QImage& image, GlyphCache& glyphs) : glyphs_(glyphs), painter_(&image) {
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

QtCanvas::QtCanvas(QImage& image) : QtCanvas(image, ownGlyphs_) {}

const QtCanvas::LoadedFont& QtCanvas::Load(const FontChoice& spec) {
    auto found = std::find_if(fonts_.begin(), fonts_.end(),
                              [&](const LoadedFont& f) { return f.spec == spec; });
    if (found != fonts_.end()) return *found;
    QFont font = MakeQFont(spec);
    fonts_.push_back({spec, font, QFontMetrics(font).ascent()});
    return fonts_.back();
}

void QtCanvas::SelectFont(const FontChoice& spec) {
    const LoadedFont& loaded = Load(spec);
    selected_ = static_cast<std::size_t>(&loaded - fonts_.data());
    ascent_ = loaded.ascent;
    rotated_ = spec.rotated;
}

void QtCanvas::SetTextColor(ColorRef color) { painter_.setPen(ToQColor(color)); }

template <class Draw>
void QtCanvas::AtOrigin(std::int32_t x, std::int32_t y, Draw draw) {
    if (!rotated_) return draw(QPointF(x, y + ascent_));
    // Turned 90 degrees clockwise about the cell's corner: the text runs down the screen
    // and its cell extends to the left of x.
    painter_.setTransform(QTransform(0, 1, -1, 0, x, y));
    draw(QPointF(0, ascent_));
    painter_.resetTransform();
}

void QtCanvas::DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) {
    if (fonts_.empty()) return;
    const LoadedFont& font = fonts_[selected_];
    const QList<QGlyphRun>& runs = glyphs_.Runs(font.spec, font.font, text, rightToLeft_);
    AtOrigin(x, y, [&](QPointF baseline) {
        for (const QGlyphRun& run : runs) painter_.drawGlyphRun(baseline, run);
    });
}

void QtCanvas::DrawSpacedText(std::int32_t x, std::int32_t y, std::u16string_view text,
                              std::span<const std::int32_t> advances) {
    if (fonts_.empty()) return;
    const LoadedFont& font = fonts_[selected_];
    // The glyphs of each unit, shaped alone, moved to the unit's place; the glyphs of one
    // real font go into one run.
    QGlyphRun merged;
    QList<quint32> indexes;
    QList<QPointF> positions;
    std::vector<QGlyphRun> runs;
    auto flush = [&] {
        if (indexes.isEmpty()) return;
        merged.setGlyphIndexes(indexes);
        merged.setPositions(positions);
        runs.push_back(merged);
        indexes.clear();
        positions.clear();
    };
    qreal along = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::u16string_view unit = text.substr(i, 1);
        for (const QGlyphRun& run : glyphs_.Runs(font.spec, font.font, unit, rightToLeft_)) {
            if (!indexes.isEmpty() && run.rawFont() != merged.rawFont()) flush();
            merged.setRawFont(run.rawFont());
            indexes += run.glyphIndexes();
            for (const QPointF& p : run.positions()) positions.push_back(p + QPointF(along, 0));
        }
        along += i < advances.size() ? advances[i] : 0;
    }
    flush();
    AtOrigin(x, y, [&](QPointF baseline) {
        for (const QGlyphRun& run : runs) painter_.drawGlyphRun(baseline, run);
    });
}

void QtCanvas::FillRect(const Rect& rect, ColorRef color) {
    painter_.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(color));
}

void QtCanvas::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        ColorRef color) {
    if (y1 == y2 && x1 != x2) {
        auto [first, last] = HalfOpen(x1, x2);
        painter_.fillRect(QRect(first, y1, last - first, 1), ToQColor(color));
    } else if (x1 == x2 && y1 != y2) {
        auto [first, last] = HalfOpen(y1, y2);
        painter_.fillRect(QRect(x1, first, 1, last - first), ToQColor(color));
    } else if (x1 != x2) {
        QPen pen(ToQColor(color), 1);
        pen.setCapStyle(Qt::FlatCap);
        QPen text = painter_.pen();
        painter_.setPen(pen);
        painter_.drawLine(x1, y1, x2, y2);
        painter_.setPen(text);
    }
}

void QtCanvas::DrawBitmap(std::int32_t x, std::int32_t y, const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != std::size_t(bitmap.width) * std::size_t(bitmap.height))
        return;
    QImage image(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width,
                 bitmap.height, bitmap.width * 4, QImage::Format_ARGB32);
    painter_.drawImage(QPoint(x, y), image);
}

void QtCanvas::InvertRect(const Rect& rect) {
    // Not-destination turns each colour channel into 255 − value and keeps the page opaque,
    // which undoes itself; the raster engine does it in a plain loop, several times faster
    // than a difference blend, which matters for a whole page of selection.
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter_.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), Qt::white);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace platform::qt
