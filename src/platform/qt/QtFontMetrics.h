#pragma once
// Text measures from Qt's fonts, in logical pixels, from any thread. Needs a
// QGuiApplication.

#include <QFont>
#include <QFontMetrics>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/FontMetrics.h"

namespace platform::qt {

class QtFontMetrics : public FontMetrics {
public:
    Size TextExtent(const FontChoice& font, std::u16string_view text) override;
    bool HasGlyph(const FontChoice& font, char32_t c) override;
    std::vector<ClusterEdges> Clusters(const FontChoice& font, std::u16string_view text,
                                       bool rightToLeft) override;

private:
    // Layout measures hundreds of strings in one font in a row. Each thread measures with
    // fonts of its own: Qt keeps a font's engines per thread.
    struct ThreadFont {
        std::thread::id thread;
        FontChoice spec;
        QFontMetrics metrics;
    };
    QFontMetrics& MetricsFor(const FontChoice& font);

    // Threads that paginated and ended leave their entry; a few are kept.
    static constexpr std::size_t kMostThreads = 8;
    std::mutex mutex_;
    std::vector<ThreadFont> fonts_;
};

}  // namespace platform::qt
