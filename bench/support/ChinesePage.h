#pragma once
// A Chinese book laid out at 1280 x 1024 with this machine's fonts, for the benchmarks that
// paint through the Qt canvas.

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include <QSize>

#include "layout/PageLayout.h"
#include "platform/qt/BackBuffer.h"
#include "platform/qt/GlyphCache.h"
#include "platform/qt/QtFontMetrics.h"

namespace bench {

inline constexpr int kPageWidth = 1280;
inline constexpr int kPageHeight = 1024;

// Ideographs drawn from the whole common block, so that a page holds thousands of
// different characters, as a real page of prose nearly does, with a comma now and then.
inline std::u16string ChineseText(std::size_t units) {
    std::u16string text;
    std::uint32_t seed = 5063;
    while (text.size() < units) {
        seed = seed * 1103515245u + 12345u;
        std::uint32_t roll = (seed >> 8) % 20902;
        text += roll % 13 == 0 ? u'，' : static_cast<char16_t>(0x4E00 + roll);
    }
    return text;
}

// English prose: words of two to nine letters, a comma now and then and a full stop, so
// that every line is words whose letters the painter places one by one.
inline std::u16string EnglishText(std::size_t units) {
    std::u16string text;
    std::uint32_t seed = 5063;
    while (text.size() < units) {
        seed = seed * 1103515245u + 12345u;
        const std::uint32_t roll = seed >> 8;
        for (std::uint32_t i = 0; i < 2 + roll % 8; ++i)
            text += static_cast<char16_t>(u'a' + (roll >> (i + 3)) % 26);
        text += roll % 11 == 0 ? u", " : roll % 17 == 0 ? u". " : u" ";
    }
    return text;
}

// Arabic prose with numbers and Latin words in it: sentences of Debian's Arabic message
// catalogues (gdk-pixbuf, apt), one after another.
inline std::u16string ArabicText(std::size_t units) {
    static const char16_t* const kSentences[] = {
        u"عدد البتّات لكل قناة في صورة PNG لا يساوي 8. ",
        u"يجب أن تكون جودة JPEG قيمة بين 0 و 100، لذلك تعذّر تحليل القيمة. ",
        u"تعذّر معرفة ارتفاع الصورة (ملف TIFF رديء). ",
        u"تعذّر تحصيص ذاكرة لتحميل ملف JPEG. ",
        u"لا ذاكرة كافية لفتح ملف JPEG 2000. ",
        u"الاتصال بـdeb.debian.org، انتهى وقت الاتصال. ",
        u"فشل EPRT، ردّ الخادم: 500. ",
        u"بحاجة إلى جلب 12.5 مب من الأرشيف.\r\n",
    };
    std::u16string text;
    for (std::size_t i = 0; text.size() < units; ++i) text += kSentences[i % std::size(kSentences)];
    return text;
}

struct ChinesePage {
    explicit ChinesePage(std::size_t units = 20000) : ChinesePage(ChineseText(units)) {}
    // `widths`: the rule of widths the text is set by (the legacy one by default), in a
    // page of `size` taken as `shape` says (the handheld's page by default).
    explicit ChinesePage(std::u16string units, layout::WidthRules widths = {},
                         QSize pageSize = QSize(kPageWidth, kPageHeight), layout::PageShape shape = {})
        : text(std::move(units)), layout(settings), size(pageSize) {
        layout.SetWidthRules(widths);
        layout.SetPageShape(shape);
        layout.BuildFonts(metrics);
        layout.ComputeGeometry({0, 0, size.width(), size.height()});
        layout.Relayout(Text(), {});
    }
    std::span<char16_t> Text() { return {text.data(), text.size()}; }

    settings::ReaderSettings settings;
    // Runs measured as the page is painted must find their measures alive.
    platform::qt::QtFontMetrics metrics;
    std::u16string text;
    layout::PageLayout layout;
    QSize size;
    platform::qt::BackBuffer buffer;
    platform::qt::GlyphCache glyphs;
};

}  // namespace bench
