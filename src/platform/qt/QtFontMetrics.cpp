#include "platform/qt/QtFontMetrics.h"

#include <QRawFont>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/qt/QtFont.h"
#include "platform/qt/RunLayout.h"

namespace platform::qt {
namespace {

std::int32_t Pixels(qreal x) { return static_cast<std::int32_t>(std::lround(x)); }

// The caret's place before the cluster at `at` and after it, as Qt has them.
struct Edges {
    qreal leading = 0;
    qreal trailing = 0;
    bool Rightwards() const { return trailing >= leading; }
};

Edges EdgesAt(const QTextLine& line, int at) {
    int before = at;
    int after = at;
    return {line.cursorToX(&before, QTextLine::Leading),
            line.cursorToX(&after, QTextLine::Trailing)};
}

// Qt gives each cluster of a ligature the trailing edge of the whole ligature: the leading
// edge of the next cluster, when that one runs the same way and starts inside, is where the
// caret stands between them.
qreal TrailingBefore(const Edges& cluster, const Edges& next) {
    if (next.Rightwards() != cluster.Rightwards()) return cluster.trailing;
    const bool inside = cluster.Rightwards() ? next.leading <= cluster.trailing
                                             : next.leading >= cluster.trailing;
    return inside ? next.leading : cluster.trailing;
}

}  // namespace

QFontMetrics& QtFontMetrics::MetricsFor(const FontChoice& font) {
    const std::thread::id self = std::this_thread::get_id();
    auto own = std::find_if(fonts_.begin(), fonts_.end(),
                            [&](const ThreadFont& entry) { return entry.thread == self; });
    if (own != fonts_.end() && own->spec == font) return own->metrics;
    if (own != fonts_.end()) fonts_.erase(own);
    if (fonts_.size() >= kMostThreads) fonts_.erase(fonts_.begin());
    fonts_.push_back({self, font, QFontMetrics(MakeQFont(font))});
    return fonts_.back().metrics;
}

Size QtFontMetrics::TextExtent(const FontChoice& font, std::u16string_view text) {
    std::lock_guard lock(mutex_);
    QFontMetrics& metrics = MetricsFor(font);
    QString string = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    return {metrics.horizontalAdvance(string), metrics.height()};
}

// The face Qt prefers for the font, not the fallbacks it would shape a missing character with.
bool QtFontMetrics::HasGlyph(const FontChoice& font, char32_t c) {
    std::lock_guard lock(mutex_);
    return QRawFont::fromFont(MakeQFont(font)).supportsCharacter(static_cast<uint>(c));
}

std::vector<ClusterEdges> QtFontMetrics::Clusters(const FontChoice& font, std::u16string_view text,
                                                  bool rightToLeft) {
    QTextLayout layout(RunString(text), MakeQFont(font));
    const QTextLine line = LayOutRun(layout, rightToLeft);
    std::vector<ClusterEdges> clusters;
    if (!line.isValid()) return clusters;
    const int length = static_cast<int>(text.size());
    Edges edges = EdgesAt(line, 0);
    for (int at = 0; at < length;) {
        const int next = layout.nextCursorPosition(at);
        if (next <= at || next > length) break;
        const Edges following = next < length ? EdgesAt(line, next) : edges;
        const qreal trailing = next < length ? TrailingBefore(edges, following) : edges.trailing;
        clusters.push_back(
            {static_cast<std::uint32_t>(next), Pixels(edges.leading), Pixels(trailing)});
        at = next;
        edges = following;
    }
    return clusters;
}

}  // namespace platform::qt
