#include "platform/qt/QtFontMetrics.h"

#include <QRawFont>
#include <QString>
#include <algorithm>

#include "platform/qt/QtFont.h"

namespace platform::qt {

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

}  // namespace platform::qt
