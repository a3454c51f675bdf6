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
    const std::u16string marks = u"、。，：；！？「」『』（）【】《》〈〉〔〕｛｝〖〗［］…‥–―";
    const std::u16string forms = u"︑︒︐︓︔︕︖﹁﹂﹃﹄︵︶︻︼︽︾︿﹀︹︺︷︸︗︘﹇﹈︙︰︲︱";
    ASSERT_EQ(marks.size(), forms.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(platform::Utf16ToUtf8(marks.substr(i, 1)));
        EXPECT_EQ(view::VerticalForm(marks[i]), forms[i]);
    }
}

TEST(VerticalForms, OtherUnitsStayAsTheyAre) {
    // U+FF5C is already upright in a column (the layout puts it in the em dash's place);
    // ideographs, kana, the ideographic space and narrow text (drawn turned) have no other
    // form.
    for (char16_t unit : u"國あ\u3000\uFF5C\u2502\u2014a(,.\uFE31") {
        EXPECT_EQ(view::VerticalForm(unit), unit) << std::hex << static_cast<int>(unit);
    }
    std::u16string buffer;
    const std::u16string_view plain = u"國國";
    EXPECT_EQ(view::VerticalForms(plain, buffer).data(), plain.data());
    EXPECT_EQ(view::VerticalForms(u"「國」", buffer), u"﹁國﹂");
}

class VerticalPunctuation : public ::testing::Test, public LayoutFixture {
protected:
    Calls TextCalls(std::u16string units, std::uint32_t display) {
        settings.Display = display;
        LayOut(std::move(units));
        RecordingCanvas canvas;
        view::PaintPage(canvas, canvas, layout, Text(), {});
        return canvas.Only("text");
    }
};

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
