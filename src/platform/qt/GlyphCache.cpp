#include "platform/qt/GlyphCache.h"

#include <algorithm>

#include "platform/qt/RunLayout.h"

namespace platform::qt {
namespace {

QList<QGlyphRun> LayOutText(const QFont& font, std::u16string_view text, bool rightToLeft) {
    QTextLayout layout(RunString(text), font);
    const QTextLine line = LayOutRun(layout, rightToLeft);
    if (!line.isValid()) return {};
    QList<QGlyphRun> runs = line.glyphRuns();
    const QPointF baseline(line.x(), line.y() + line.ascent());
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions) p -= baseline;
        run.setPositions(positions);
    }
    return runs;
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// A single character that needs no shaping: not a surrogate, nor a bracket in a paragraph
// from the right, which is drawn mirrored.
bool TakenAlone(std::u16string_view text, bool rightToLeft) {
    if (text.size() != 1 || IsSurrogate(text[0])) return false;
    return !(rightToLeft && QChar(text[0]).hasMirrored());
}

}  // namespace

std::size_t GlyphCache::FontFor(const FontChoice& spec, const QFont& font) {
    FontChoice upright = spec;
    upright.rotated = false;
    auto found = std::find_if(fonts_.begin(), fonts_.end(),
                              [&](const Font& f) { return f.spec == upright; });
    if (found != fonts_.end()) return static_cast<std::size_t>(found - fonts_.begin());
    // The font index is one unit of the entry keys.
    if (fonts_.size() == 0xFFFF) {
        fonts_.clear();
        entries_.clear();
    }
    fonts_.push_back({upright, QRawFont::fromFont(font), {}});
    return fonts_.size() - 1;
}

QList<QGlyphRun> GlyphCache::ShapeOne(const Font& font, char16_t c) {
    auto from = [c](const QRawFont& raw) -> QList<QGlyphRun> {
        if (!raw.isValid() || !raw.supportsCharacter(QChar(c))) return {};
        QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(c)));
        // Glyph 0 is the font's missing-glyph box, so it counts as not found.
        if (glyphs.size() != 1 || glyphs[0] == 0) return {};
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions({QPointF(0, 0)});
        return {run};
    };
    if (QList<QGlyphRun> runs = from(font.raw); !runs.isEmpty()) return runs;
    for (const QRawFont& fallback : font.fallbacks)
        if (QList<QGlyphRun> runs = from(fallback); !runs.isEmpty()) return runs;
    return {};
}

QList<QGlyphRun> GlyphCache::Shape(Font& entry, const QFont& font, std::u16string_view text,
                                   bool rightToLeft) {
    if (TakenAlone(text, rightToLeft)) {
        QList<QGlyphRun> runs = ShapeOne(entry, text[0]);
        if (!runs.isEmpty()) return runs;
    }
    QList<QGlyphRun> runs = LayOutText(font, text, rightToLeft);
    for (const QGlyphRun& run : runs) {
        QRawFont raw = run.rawFont();
        if (raw == entry.raw ||
            std::find(entry.fallbacks.begin(), entry.fallbacks.end(), raw) != entry.fallbacks.end())
            continue;
        entry.fallbacks.push_back(raw);
    }
    return runs;
}

const QList<QGlyphRun>& GlyphCache::Runs(const FontChoice& spec, const QFont& font,
                                         std::u16string_view text, bool rightToLeft) {
    const std::size_t index = FontFor(spec, font);
    std::u16string key;
    key.reserve(text.size() + 2);
    key.push_back(static_cast<char16_t>(index));
    key.push_back(rightToLeft ? 1 : 0);
    key.append(text);
    auto found = entries_.find(key);
    if (found != entries_.end()) return found->second;
    if (entries_.size() >= kMostEntries) entries_.clear();
    QList<QGlyphRun> runs = Shape(fonts_[index], font, text, rightToLeft);
    return entries_.emplace(std::move(key), std::move(runs)).first->second;
}

}  // namespace platform::qt
