// A French page set with this machine's fonts: a word cut at a line's end is drawn with the
// font's own hyphen, U+2010 where the face has one and '-' where it has not (the URW faces
// lack it), and the cut part with its hyphen, shaped as the font shapes it, fits the line.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <string>
#include <vector>

#include "layout/PageLayout.h"
#include "platform/qt/QtFont.h"
#include "platform/Utf.h"
#include "platform/qt/QtFontMetrics.h"
#include "support/ScriptTexts.h"
#include "view/PagePainter.h"
#include "view/PageWalk.h"
#include "view/RecordingCanvas.h"

namespace {

std::u16string FrenchProse() {
    for (const testing_support::ScriptText& t : testing_support::ScriptTexts())
        if (t.name == "fr") return t.text;
    return {};
}

TEST(HyphenGlyph, ACutWordIsDrawnWithTheFontsOwnHyphen) {
    const struct {
        const char* family;
        char16_t hyphen;
    } cases[] = {{"DejaVu Sans", 0x2010}, {"Nimbus Sans", u'-'}};
    std::u16string text = FrenchProse();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        settings::ReaderSettings settings;
        settings.FontName = c.family;
        settings.SmartCR = 0;
        platform::qt::QtFontMetrics metrics;
        layout::PageLayout layout(settings);
        layout.SetWidthRules({true, layout::AmbiguousWidth::Proportional, "fr"});
        layout.BuildFonts(metrics);
        layout.ComputeGeometry({0, 0, 220, 600});
        layout.Relayout({text.data(), text.size()}, {});
        const QFont qfont = platform::qt::MakeQFont(layout.fonts().mainFont);
        // The face is the one asked for ("Nimbus Sans [urw]"), not a substitute.
        ASSERT_TRUE(QFontInfo(qfont).family().startsWith(c.family)) << QFontInfo(qfont).family().toStdString();
        const QFontMetrics font(qfont);

        std::vector<std::string> cut;  // each cut part as drawn
        view::PageWalk walk(layout, {text.data(), text.size()}, 0);
        while (walk.Next()) {
            const layout::LayoutState& s = walk.state();
            if (s.hyphen != 0) {
                EXPECT_EQ(s.hyphen, c.hyphen);
                const std::u16string drawn = text.substr(s.tokenStart, s.tokenEnd - s.tokenStart) + s.hyphen;
                EXPECT_EQ(s.tokenWidth, font.horizontalAdvance(QString::fromStdU16String(drawn)));
                EXPECT_LE(walk.x() + s.tokenWidth, layout.geometry().lineRight);
                cut.push_back(platform::Utf16ToUtf8(drawn));
            }
        }
        EXPECT_GT(cut.size(), 3u);

        view::RecordingCanvas canvas;
        view::PaintPage(canvas, canvas, layout, {text.data(), text.size()}, {});
        const std::vector<std::string> calls = canvas.Only("text");
        for (const std::string& part : cut)
            EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                                    [&](const std::string& call) { return call.ends_with(" " + part); }))
                << part;
    }
}

}  // namespace
