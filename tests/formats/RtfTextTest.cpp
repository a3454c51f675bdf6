/*
 * Checks the plain text that the RTF reader gives for short documents written out in the tests.
 * Plain runs the reader over a string with a collecting sink, and the tables pair a source with
 * the whole text expected from it. They go from ordinary body text, through escaped characters and
 * code pages, to documents that are cut short or nested too deep, where the reader must still
 * return what it could read.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "formats/RtfText.h"

namespace {

// The unnamed namespace keeps this class apart from one of the same name in another test file;
// without it the two definitions would clash in one program.
class Collect : public formats::UnitSink {
public:
    void Put(char16_t unit) override { text.push_back(unit); }
    std::u16string text;
};

// The reader works on a view of the string and writes to the sink by reference; both outlive the
// single expression that builds and runs it.
std::u16string Plain(const std::string& rtf) {
    Collect out;
    formats::RtfText({reinterpret_cast<const std::uint8_t*>(rtf.data()), rtf.size()}, out).Run();
    return out.text;
}

struct RtfCase {
    const char* name;
    std::string rtf;
    std::u16string text;
};

TEST(RtfText, BodyTextWithLineEndsAndTabs) {
    // A space right after a control word ends the word and is not text, so "\i0 x" gives "x",
    // while the space in "\n four" is kept. A backslash before a line break counts as a
    // paragraph's end, although a bare line break is dropped.
    const RtfCase cases[] = {
        {"plain text", "{\\rtf1\\ansi Hello, world}", u"Hello, world"},
        {"paragraphs and lines; the source's own line breaks dropped",
         "{\\rtf1 one\\par\r\ntwo\\line three\n four\\\nfive}", u"one\rtwo\rthree four\rfive"},
        {"tabs", "{\\rtf1 a\\tab b\tc}", u"a\tb\tc"},
        {"formatting groups keep their text", "{\\rtf1{\\b bold} \\i0 x{\\fs20{\\ul y}}}", u"bold xy"},
        {"destinations without body text",
         "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
         "{\\*\\generator Writer 1.0;}{\\info{\\title T}}{\\pict\\pngblip 89504e47}Body}",
         u"Body"},
        {"escaped braces and backslash", "{\\rtf1 \\{x\\}\\\\}", u"{x}\\"},
        {"symbols", "{\\rtf1 a\\~b\\_c\\-d\\emdash\\lquote q\\rquote}", u"a b-cd\u2014\u2018q\u2019"},
    };
    for (const RtfCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Plain(c.rtf), c.text);
    }
}

TEST(RtfText, EscapedCharacters) {
    const RtfCase cases[] = {
        {"\\'hh in Windows-1252", "{\\rtf1 caf\\'e9 \\'93q\\'94 \\'80}", u"caf\u00E9 \u201Cq\u201D \u20AC"},
        {"\\uN with one fallback character", "{\\rtf1 \\u20013?\\u25991?!}", u"\u4E2D\u6587!"},
        {"negative \\uN", "{\\rtf1 \\u-200?}", u"\uFF38"},
        {"\\ucN fallbacks, hex ones among them", "{\\rtf1\\uc2 \\u20013\\'3f\\'3fX}", u"\u4E2DX"},
        {"no fallback", "{\\rtf1\\uc0 \\u20013 X}", u"\u4E2DX"},
        {"a group ends the fallback", "{\\rtf1{\\u20013}X}", u"\u4E2DX"},
        {"\\uc holds within its group only", "{\\rtf1{\\uc0 a}\\u20013?X}", u"a\u4E2DX"},
        {"bad hex digits", "{\\rtf1 a\\'zzb\\'4}", u"azzb"},
        // A Chinese or Japanese code page makes pairs of escapes one character.
        {"\\'hh pairs under code page 936", "{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0\\'ce\\'c4!}", u"\u4E2D\u6587!"},
        {"\\'hh pairs under code page 950", "{\\rtf1\\ansicpg950 \\'a4\\'a4\\'41}", u"\u4E2DA"},
        {"\\'hh under code page 932, half-width kana alone", "{\\rtf1\\ansicpg932 \\'93\\'fa\\'b1}",
         u"\u65E5\uFF71"},
        {"a lead byte without its trail", "{\\rtf1\\ansicpg936 \\'d6x\\'d6}", u"x"},
        // Units below the space are the layout's inline codes.
        {"no unit below the space but line ends and tabs", "{\\rtf1 \\'01\\'02x\\u1 ?y\\'0d\\'09z}",
         u"xy\r\tz"},
    };
    for (const RtfCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Plain(c.rtf), c.text);
    }
}

TEST(RtfText, BrokenDocumentsGiveWhatTheyHold) {
    // 5000 open groups with no \rtf1 at all: the nesting must neither exhaust the reader nor hide
    // the "x" in the middle.
    const std::string deep = std::string(5000, '{') + "x" + std::string(5000, '}');
    // The 300 inner groups sit in a skipped destination. Their closing braces have to be counted
    // even past the depth kept, or "no" would leak out or "yes" would be hidden.
    const std::string deepHidden =
        "{\\rtf1{\\*\\hidden" + std::string(300, '{') + "no" + std::string(300, '}') + "}yes}";
    const RtfCase cases[] = {
        {"text after the document's end", "{\\rtf1 a}b", u"a"},
        {"no closing brace", "{\\rtf1 a", u"a"},
        {"a backslash at the end", "{\\rtf1 a\\", u"a"},
        {"a control word at the end", "{\\rtf1 a\\par", u"a\r"},
        {"binary data skipped whole", "{\\rtf1 a\\bin3 }}}b}", u"ab"},
        {"binary data past the end", "{\\rtf1 a\\bin999999 b}", u"a"},
        {"a huge parameter", "{\\rtf1 \\u99999999999999999999 ?a}", u"\uFFFFa"},
        {"groups nested deeper than kept", deep, u"x"},
        {"a hidden destination deeper than kept", deepHidden, u"yes"},
    };
    for (const RtfCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Plain(c.rtf), c.text);
    }
}

}  // namespace
