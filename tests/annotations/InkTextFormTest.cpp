// The text form of a note: typed text and strokes back as they were written, plain text as
// plain text, and forms that are cut short or hold absurd values read as far as they can be.

#include <gtest/gtest.h>

#include <string>

#include "annotations/InkTextForm.h"

namespace {

using namespace annotations;

// Checks that a note encoded to text decodes to an equal note, and that decoding other input still
// yields the typed text with whatever strokes can be read. Sample feeds the round trip, the marker
// test and the cut test with one whole document, while Ink puts a hand-written tail behind the
// text "note" for the tests of unusual input. Lengths are written in tenths and pressure in
// thousandths, so exact comparison works only because the sample values fit those steps.
InkDocument Sample() {
    InkDocument doc;
    doc.text = u"Shopping: 茶, bread\nand the 2nd line";
    // Each value here is a whole number of tenths or, for pressure, of thousandths: 12.5 becomes
    // 125 and 0.5 becomes 500. A coordinate such as 12.34 would be rounded and break the equality
    // check of the round trip.
    doc.strokes.push_back({0x000000FF, 2.5f, {{10, 20, 1}, {12.5f, 19, 0.5f}, {-3, 400.5f, 0.5f}}});
    doc.strokes.push_back({0x00123456, 0.1f, {{0, 0, 0}}});
    doc.strokes.push_back({0x00FFFFFF, 100, {{1000, 2000, 0.25f}, {1000, 2000, 1}}});
    return doc;
}

std::u16string Ink(std::u16string_view elements) {
    return std::u16string(u"note") + kInkMarker + u"ink1" + std::u16string(elements);
}

TEST(InkTextFormTest, TextAndStrokesComeBackAsWritten) {
    const InkDocument doc = Sample();
    const std::u16string form = EncodeInkText(doc);
    EXPECT_TRUE(form.starts_with(doc.text));
    EXPECT_EQ(DecodeInkText(form), doc);
}

TEST(InkTextFormTest, TheEncodingIsTheDocumentedOne) {
    InkDocument doc;
    doc.text = u"a";
    doc.strokes.push_back({0x00563412, 2, {{1, 2, 1}, {1.5f, 1, 1}, {1.5f, 1, 0.25f}}});
    // The colour is written from its low byte up, so 0x00563412 gives 123456, and width 2 gives
    // 20. The first point is absolute, 10,20, and later ones are differences: 1.5 - 1 gives 5 and
    // 1 - 2 gives -10. The two points at full pressure carry no third number, while 0.25 adds 250.
    EXPECT_EQ(EncodeInkText(doc), u"a\uFDD0ink1|S123456,20:10,20;5,-10;0,0,250");
}

TEST(InkTextFormTest, FormsWithoutInkAreTheirText) {
    // The marker alone does not start ink: "ink" and a version digit must follow it. With another
    // character there, as in "inky" or "inkz|S", the marker and all after it stay in the text.
    for (std::u16string_view form : {u"", u"plain words", u"a\uFDD0b", u"x\uFDD0inky", u"x\uFDD0inkz|S"}) {
        SCOPED_TRACE(std::string(form.begin(), form.end()));
        const InkDocument doc = DecodeInkText(form);
        EXPECT_EQ(doc.text, form);
        EXPECT_TRUE(doc.strokes.empty());
    }
}

TEST(InkTextFormTest, TheMarkerInTypedTextCannotStartInk) {
    InkDocument doc = Sample();
    doc.text = u"before\uFDD0ink1|S000000,20:0,0 after";
    const InkDocument back = DecodeInkText(EncodeInkText(doc));
    // The typed marker is replaced by one U+FFFD, so the text keeps its length and the only real
    // marker is the one before the strokes.
    EXPECT_EQ(back.text, u"before\uFFFDink1|S000000,20:0,0 after");
    EXPECT_EQ(back.strokes, doc.strokes);
}

// Every prefix of a valid form: the typed text survives, and each stroke read is the start
// of the one written.
TEST(InkTextFormTest, AFormCutAnywhereGivesWhatCanBeRead) {
    const InkDocument doc = Sample();
    const std::u16string form = EncodeInkText(doc);
    // The loop starts at the full text length because a shorter prefix would cut the typed text
    // itself. The first cuts end inside the marker and its tag, and even then the decoder must not
    // leave those units in the text.
    for (std::size_t cut = doc.text.size(); cut <= form.size(); ++cut) {
        const InkDocument back = DecodeInkText(std::u16string_view(form).substr(0, cut));
        ASSERT_EQ(back.text, doc.text) << cut;
        // Checked before the loop, which uses the same index for both stroke lists.
        ASSERT_LE(back.strokes.size(), doc.strokes.size()) << cut;
        for (std::size_t s = 0; s < back.strokes.size(); ++s) {
            const InkStroke& got = back.strokes[s];
            const InkStroke& full = doc.strokes[s];
            ASSERT_FALSE(got.points.empty()) << cut;
            ASSERT_LE(got.points.size(), full.points.size()) << cut;
            // The last point read may have lost digits; the ones before are whole.
            for (std::size_t p = 0; p + 1 < got.points.size(); ++p) ASSERT_EQ(got.points[p], full.points[p]) << cut;
        }
    }
}

TEST(InkTextFormTest, AbsurdValuesAreClampedOrEndTheStroke) {
    struct Case {
        std::u16string_view elements;
        std::size_t strokes;
        std::size_t points;   // of the first stroke
        float width;          // of the first stroke
        InkPoint last;        // of the first stroke
    };
    // Widths are held to 0.1 through 100 and coordinates to a million either way; the second point
    // of the large case adds to an already clamped x and stays there. A nine-digit number is
    // clamped, but a ten-digit one or NaN ends its stroke, keeping the points before it. An
    // unreadable colour or an empty point list gives no stroke, and reading goes on at the next
    // bar. Unknown elements and extra fields are skipped.
    const Case cases[] = {
        {u"|S000000,-50:1,2", 1, 1, 0.1f, {0.1f, 0.2f, 1}},
        {u"|S000000,0:1,2", 1, 1, 0.1f, {0.1f, 0.2f, 1}},
        {u"|S000000,999999:1,2", 1, 1, 100, {0.1f, 0.2f, 1}},
        {u"|S000000,20:999999999,-999999999;999999999,0", 1, 2, 2, {1e6f, -1e6f, 1}},
        {u"|S000000,20:1,1,5000;1,1,-7", 1, 2, 2, {0.2f, 0.2f, 0}},
        {u"|S000000,20:1,1;1234567890,1;5,5", 1, 1, 2, {0.1f, 0.1f, 1}},
        {u"|S000000,20:1,1;NaN,1|S000000,30:0,0", 2, 1, 2, {0.1f, 0.1f, 1}},
        {u"|Sxyz|S000000,20:4,4", 1, 1, 2, {0.4f, 0.4f, 1}},
        {u"|S000000,20:|S000000,20:", 0, 0, 0, {}},
        {u"|Tlater things;1,2|S000000,20,7,8:3,3,500,9", 1, 1, 2, {0.3f, 0.3f, 0.5f}},
        {u",later fields|S000000,20:1,1", 1, 1, 2, {0.1f, 0.1f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.elements.begin(), c.elements.end()));
        const InkDocument doc = DecodeInkText(Ink(c.elements));
        EXPECT_EQ(doc.text, u"note");
        ASSERT_EQ(doc.strokes.size(), c.strokes);
        // With no strokes, front() below would be undefined.
        if (c.strokes == 0) continue;
        const InkStroke& first = doc.strokes.front();
        EXPECT_EQ(first.points.size(), c.points);
        EXPECT_FLOAT_EQ(first.width, c.width);
        EXPECT_FLOAT_EQ(first.points.back().x, c.last.x);
        EXPECT_FLOAT_EQ(first.points.back().y, c.last.y);
        EXPECT_FLOAT_EQ(first.points.back().pressure, c.last.pressure);
    }
}

TEST(InkTextFormTest, ALaterVersionIsReadAsFarAsThisOneKnows) {
    const InkDocument doc = DecodeInkText(u"t\uFDD0ink7|S0000FF,20:1,1");
    ASSERT_EQ(doc.strokes.size(), 1u);
    // The last hex pair, FF, lands in bits 16 to 23, the reverse of how the text reads.
    EXPECT_EQ(doc.strokes[0].color, 0x00FF0000u);
}

TEST(InkTextFormTest, MillionsOfPointsStopAtTheCaps) {
    std::u16string manyPoints = u"|S000000,20:0,0";
    // Together with the starting point this offers 11 points more than one stroke may hold.
    for (std::size_t i = 0; i < kMaxStrokePoints + 10; ++i) manyPoints += u";1,1";
    InkDocument doc = DecodeInkText(Ink(manyPoints));
    ASSERT_EQ(doc.strokes.size(), 1u);
    EXPECT_EQ(doc.strokes[0].points.size(), kMaxStrokePoints);

    std::u16string manyStrokes;
    for (std::size_t i = 0; i < kMaxInkStrokes + 10; ++i) manyStrokes += u"|S000000,20:0,0";
    EXPECT_EQ(DecodeInkText(Ink(manyStrokes)).strokes.size(), kMaxInkStrokes);

    std::u16string fullStrokes;
    // Rounding down and adding one makes the full strokes exceed the total cap: with caps of 10
    // and 4, three strokes would offer 12 points. The sum must then be exactly the cap, so the
    // last stroke kept may be shortened.
    const std::size_t strokes = kMaxInkPoints / kMaxStrokePoints + 1;
    for (std::size_t s = 0; s < strokes; ++s) fullStrokes += manyPoints;
    doc = DecodeInkText(Ink(fullStrokes));
    std::size_t total = 0;
    for (const InkStroke& stroke : doc.strokes) total += stroke.points.size();
    EXPECT_EQ(total, kMaxInkPoints);
}

}  // namespace
