// Punctuation in vertical writing: drawn in its vertical presentation form, in the cell the
// book's own unit takes, while the text that find and copy read keeps the book's units.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Utf.h"
#include "search/TextSearch.h"
#include "support/LayoutFixture.h"
#include "view/RecordingCanvas.h"
#include "view/PagePainter.h"
#include "view/SelectedText.h"
#include "view/VerticalForms.h"

namespace {

using namespace testing_support;
using view::RecordingCanvas;
using Calls = std::vector<std::string>;

TEST(VerticalForms, EachMarkHasItsForm) {
    const std::u16string marks = u"、。，：；！？「」『』（）【】《》〈〉〔〕｛｝〖〗［］…‥–―—─";
    const std::u16string forms = u"︑︒︐︓︔︕︖﹁﹂﹃﹄︵︶︻︼︽︾︿﹀︹︺︷︸︗︘﹇﹈︙︰︲︱｜│";
    ASSERT_EQ(marks.size(), forms.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(platform::Utf16ToUtf8(marks.substr(i, 1)));
        EXPECT_EQ(view::VerticalForm(marks[i]), forms[i]);
    }
}

TEST(VerticalForms, OtherUnitsStayAsTheyAre) {
    // U+FF5C and U+2502 are already upright in a column; ideographs, kana, the ideographic
    // space and narrow text (drawn turned) have no other form.
    for (char16_t unit : u"國あ\u3000\uFF5C\u2502a(,.\uFE31") {
        EXPECT_EQ(view::VerticalForm(unit), unit) << std::hex << static_cast<int>(unit);
    }
    std::u16string buffer;
    const std::u16string_view plain = u"國國";
    EXPECT_EQ(view::VerticalForms(plain, buffer).data(), plain.data());
    EXPECT_EQ(view::VerticalForms(u"「國」", buffer), u"﹁國﹂");
}

TEST(HorizontalForms, OnlyTheUprightLineTurnsBackIntoTheDash) {
    for (char16_t unit : u"國\u2014\u2500\u2502\uFE31\u300C,")
        EXPECT_EQ(view::HorizontalForm(unit), unit) << std::hex << static_cast<int>(unit);
    EXPECT_EQ(view::HorizontalForm(u'\uFF5C'), u'\u2014');
    std::u16string buffer;
    const std::u16string_view plain = u"國—";
    EXPECT_EQ(view::HorizontalForms(plain, buffer).data(), plain.data());
    EXPECT_EQ(view::HorizontalForms(u"國｜國", buffer), u"國—國");
}

class VerticalPunctuation : public ::testing::Test, public LayoutFixture {
protected:
    Calls TextCalls(std::u16string units, std::uint32_t display) {
        settings.Display = display;
        LayOut(std::move(units));
        return PaintedText();
    }
    Calls PaintedText() {
        RecordingCanvas canvas;
        view::PaintPage(canvas, canvas, layout, Text(), {});
        return canvas.Only("text");
    }
    static std::vector<std::string> DrawnUnits(const Calls& calls) {
        std::vector<std::string> units;
        for (const std::string& call : calls) units.push_back(call.substr(call.rfind(' ') + 1));
        return units;
    }
};

// The em dash and the box-drawing line lie along the line: a column draws them upright, and
// across the page the upright line a text made for columns has for its dash is drawn as the
// em dash. The text is laid out again in each orientation and keeps the book's units, so
// copy and Find see them after a vertical layout as before it.
TEST_F(VerticalPunctuation, DashesAndBoxLinesAreDrawnForTheOrientationNotStored) {
    const std::u16string book = u"\u2014\uFF5C\u2500";
    const std::vector<std::string> column = {"｜", "｜", "│"};
    const std::vector<std::string> across = {"—", "—", "─"};
    struct Case {
        std::uint32_t display;
        const std::vector<std::string>& drawn;
    };
    settings.Display = 1;
    LayOut(book);
    for (const Case& c : {Case{1, column}, Case{0, across}, Case{2, across}, Case{1, column}}) {
        SCOPED_TRACE(c.display);
        settings.Display = c.display;
        Relayout();
        EXPECT_EQ(DrawnUnits(PaintedText()), c.drawn);
        EXPECT_TRUE(text == book);
        EXPECT_EQ(view::SelectedText(Text(), 0, 3), book);
        EXPECT_EQ(search::SearchForward(Text(), 0, u"\u2014"), 0u);
        EXPECT_EQ(search::SearchForward(Text(), 0, u"\u2500"), 2u);
    }
}

TEST_F(VerticalPunctuation, IsDrawnInItsVerticalFormInTheSameCells) {
    const std::u16string book = u"「國、國」。";
    // Ideographs in place of the marks take the same cells, so the positions can be compared.
    const Calls sameCells = TextCalls(u"國國國國國國", 1);
    const Calls drawn = TextCalls(book, 1);
    const std::vector<std::string> units = {"﹁", "國", "︑", "國", "﹂", "︒"};
    ASSERT_EQ(drawn.size(), units.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        std::string expected = sameCells[i];
        expected.replace(expected.rfind(' ') + 1, std::string::npos, units[i]);
        EXPECT_EQ(drawn[i], expected);
    }

    EXPECT_EQ(std::u16string(Text().begin(), Text().end()), book);
    EXPECT_EQ(view::SelectedText(Text(), 0, 6), book);
    EXPECT_EQ(search::SearchForward(Text(), 0, u"、國」"), 2u);
}

TEST_F(VerticalPunctuation, KeepsTheBooksUnitsAcrossTheLine) {
    for (std::uint32_t display : {0u, 2u}) {
        SCOPED_TRACE(display);
        const Calls drawn = TextCalls(u"「國」。", display);
        ASSERT_EQ(drawn.size(), 4u);
        EXPECT_EQ(drawn[0].substr(drawn[0].rfind(' ') + 1), "「");
        EXPECT_EQ(drawn[3].substr(drawn[3].rfind(' ') + 1), "。");
    }
}

}  // namespace
