#include <gtest/gtest.h>

#include <map>
#include <string>

#include "formats/ContentToText.h"
#include "layout/InlineCodes.h"
#include "layout/StyleCodes.h"
#include "platform/Utf.h"
#include "support/EpubWriter.h"

namespace {

using namespace layout;

class Names final : public formats::ContentNames {
public:
    std::optional<char16_t> TagOf(std::string_view id) override {
        return tags.emplace(std::string(id), static_cast<char16_t>(tags.size())).first->second;
    }
    std::optional<formats::LinkCode> LinkOf(std::string_view) override { return std::nullopt; }
    std::optional<char16_t> PictureOf(std::string_view) override { return std::nullopt; }
    std::map<std::string, char16_t, std::less<>> tags;
};

std::string RunText(const RunStyle& s) {
    std::string out = "{";
    if (s.weight != 400) out += "w" + std::to_string(s.weight) + " ";
    if (s.italic) out += "i ";
    if (s.family != RunFamily::Body) out += "f" + std::to_string(int(s.family)) + " ";
    if (s.underline) out += "u ";
    if (s.lineThrough) out += "s ";
    if (s.shift != RunShift::Baseline) out += s.shift == RunShift::Super ? "sup " : "sub ";
    if (s.smallCaps) out += "caps ";
    out += std::to_string(s.sizePercent) + "}";
    return out;
}

std::string BlockText(const BlockStyle& b, const BlockMargins& m) {
    static const char* aligns[] = {"start", "end", "centre", "justify"};
    std::string out = "<";
    out += aligns[int(b.align)];
    if (b.headingLevel) out += " h" + std::to_string(b.headingLevel);
    if (b.keepWithNext) out += " keep";
    if (b.breakBefore) out += " break";
    if (b.preformatted) out += " pre";
    if (b.quotation) out += " quote";
    if (b.listItem) out += " li";
    if (b.rightToLeft) out += " rtl";
    if (b.indentSixteenths) out += " indent" + std::to_string(b.indentSixteenths);
    out += " " + std::to_string(m.start) + "/" + std::to_string(m.end) + "/" +
           std::to_string(m.before) + "/" + std::to_string(m.after) + ">";
    return out;
}

// The text with its style codes spelled out (run styles in braces, block styles and their
// margins in quarter ems in angle brackets), other codes left out and line ends as '|'.
std::string Spelled(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const char16_t unit = text[i];
        if (unit == kCodeStart && i + 3 < text.size()) {
            const char16_t kind = text[i + 1];
            if (kind == kCodeRunStyle) out += RunText(ReadRunStyle(text[i + 2], text[i + 3]));
            if (kind == kCodeBlockMargins && i + 7 < text.size() && text[i + 5] == kCodeBlockStyle)
                out += BlockText(ReadBlockStyle(text[i + 6], text[i + 7]),
                                 ReadBlockMargins(text[i + 2], text[i + 3]));
            if (kind == kCodeBlockMargins) i += 4;
            i += CodeLength(kind, text[i + 2]);
        } else if (unit == kSpanEnd) {
            i += kSpanEndLength;
        } else {
            out += unit == kCarriageReturn ? std::string("|")
                                           : platform::Utf16ToUtf8(std::u16string(1, unit));
            ++i;
        }
    }
    return out;
}

// What is left with the style codes taken out: the text as the converter gave it before it
// had them, which is what older side files count their offsets in.
std::u16string WithoutStyleCodes(const std::u16string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kCodeStart && i + 1 < text.size() && text[i + 1] >= kCodeRunStyle &&
            text[i + 1] <= kCodeBlockMargins) {
            i += 3;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

formats::ContentText Convert(const std::string& body, bool styleCodes) {
    Names names;
    formats::ContentOptions options;
    options.styleCodes = styleCodes;
    return formats::ContentToText(epub_testing::XhtmlDocument(body), names, options);
}

struct StyleCase {
    const char* name;
    std::string body;
    std::string spelled;
};

TEST(StyleCodes, ElementsGetTheirDefaultLook) {
    const StyleCase cases[] = {
        {"a paragraph: a space of 1 em above and below", "<p>a</p>", "<start 0/0/4/4>{100}a|"},
        {"h1 larger and bold, kept with what follows; the empty line after it stands for the "
         "room above the paragraph",
         "<h1>T</h1><p>a</p>", "<start h1 keep 0/0/5/5>{w700 200}T||<start 0/0/0/4>{100}a|"},
        {"em italic, strong bold, back to the body after them",
         "<p>a <em>b</em> <strong>c</strong> d</p>",
         "<start 0/0/4/4>{100}a {i 100}b{100} {w700 100}c{100} d|"},
        {"blockquote indented 40 px at both sides", "<blockquote><p>q</p></blockquote>",
         "<start quote 10/10/4/4>{100}q|"},
        {"list items with their markers, the list 40 px in", "<ul><li>x</li><li>y</li></ul>",
         "<start li 10/0/4/0>{100}• x|<start li 10/0/0/0>• y|"},
        {"a paragraph inside an item goes on after its marker", "<ol><li><p>x</p></li></ol>",
         "<start li 10/0/4/0>{100}1. x|"},
        {"centre and the align attribute", "<center>c</center><p align=\"right\">r</p>",
         "<centre 0/0/0/0>{100}c|<end 0/0/4/4>r|"},
        {"pre in monospace, keeping its spaces", "<pre>a  b\nc</pre>",
         "<start pre 0/0/4/4>{f3 100}a  b|c|"},
        {"sup and sub raised, lowered and smaller", "<p>x<sup>2</sup>y<sub>i</sub></p>",
         "<start 0/0/4/4>{100}x{sup 83}2{100}y{sub 83}i|"},
        {"small, u, s and code", "<p><small>s</small><u>u</u><s>x</s><code>c</code></p>",
         "<start 0/0/4/4>{83}s{u 100}u{s 100}x{f3 100}c|"},
        {"nested sizes multiply", "<h2><small>a</small></h2>", "<start h2 keep 0/0/5/5>{w700 125}a||"},
        {"dir=rtl sets the paragraph from the right", "<p dir=\"rtl\">a</p>",
         "<start rtl 0/0/4/4>{100}a|"},
        {"a FictionBook epigraph and its author",
         "<div data-fb2=\"epigraph\"><p>e</p><p data-fb2=\"text-author\">A</p></div>",
         "<start quote 32/0/4/4>{i 100}e|<end quote 32/0/4/4>{w700 i 100}A|"},
        {"text after a block goes on in its parent's block", "<div>a<p>b</p>c</div>",
         "<start 0/0/0/0>{100}a|<start 0/0/4/4>b|<start 0/0/4/0>c|"},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Spelled(Convert(c.body, true).text), c.spelled);
    }
}

// The codes are all the style adds: without them the text is the one it was, so that
// offsets of side files written before can be found again, and headings keep their titles.
TEST(StyleCodes, TakenOutTheyLeaveTheTextAsItWas) {
    const std::string body =
        "<h1 id=\"t\">Title <em>one</em></h1><p>First <b>para</b>graph.</p>"
        "<blockquote><p>Quoted</p></blockquote><ul><li>one</li><li><p>two</p></li></ul>"
        "<pre>a  b\nc</pre><table><tr><td>x</td><th>y</th></tr></table><hr/><p>End</p>";
    const formats::ContentText styled = Convert(body, true);
    const formats::ContentText plain = Convert(body, false);
    EXPECT_EQ(WithoutStyleCodes(styled.text), plain.text);
    ASSERT_EQ(styled.headings.size(), 1u);
    EXPECT_EQ(styled.headings[0].title, u"Title one");
    EXPECT_EQ(plain.text.find(kCodeStart + std::u16string(1, kCodeRunStyle)), std::u16string::npos);
}

TEST(StyleCodes, CodesReadBackAsWritten) {
    const RunStyle runs[] = {{}, {700, true, RunFamily::Monospace, true, true, RunShift::Super, true, 250}};
    for (const RunStyle& run : runs) {
        const Code4 code = RunStyleCode(run);
        EXPECT_EQ(ReadRunStyle(code[2], code[3]), run);
    }
    BlockStyle block{BlockAlign::Justify, 3, true, true, true, true, true, true, -24};
    const Code4 code = BlockStyleCode(block);
    EXPECT_EQ(ReadBlockStyle(code[2], code[3]), block);
    // Units from a file: out of range, they read as the nearest value in range.
    const RunStyle odd = ReadRunStyle(0xFFFF, 0);
    EXPECT_EQ(odd.weight, 900);
    EXPECT_EQ(odd.shift, RunShift::Baseline);
    EXPECT_EQ(odd.sizePercent, 1);
    EXPECT_EQ(ReadBlockStyle(0x1C, 0).headingLevel, 0);
    // No argument unit is a control (a list's margins of 2.5 em at the start alone were a
    // line feed to every look back over the text that counts lines), nor a Han letter (the
    // neighbour that decides an ambiguous character's width).
    BlockStyle centredH2;
    centredH2.align = BlockAlign::Center;
    centredH2.headingLevel = 2;
    for (const Code4& code : {BlockMarginsCode({10, 0, 0, 0}), BlockStyleCode(centredH2),
                              BlockStyleCode({}), RunStyleCode({}), BlockMarginsCode({})}) {
        EXPECT_GE(code[1], 0x10) << "the kind is no tab or line end";
        for (const char16_t unit : {code[2], code[3]}) {
            EXPECT_GE(unit, 0x20);
            EXPECT_LT(unit, 0x1100);
        }
    }
}

}  // namespace

namespace {

// A document with `css` in its <style> element, converted with its codes.
std::string SpelledWithSheet(const std::string& css, const std::string& body, bool publisherStyles = true) {
    Names names;
    formats::ContentOptions options;
    options.styleCodes = true;
    options.publisherStyles = publisherStyles;
    const std::string document = "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
                                 "<title>t</title><style>" + css + "</style></head><body>" + body + "</body></html>";
    return Spelled(formats::ContentToText(document, names, options).text);
}

TEST(StyleCodes, TheBooksRulesLayOverTheDefaults) {
    const struct {
        const char* name;
        std::string css;
        std::string body;
        std::string spelled;
    } cases[] = {
        {"a class made italic", ".c{font-style:italic}", "<p class=\"c\">a</p><p>b</p>",
         "<start 0/0/4/4>{i 100}a|<start 0/0/4/4>{100}b|"},
        {"a centred class, by a descendant selector", "div .centre{text-align:center}",
         "<div><p class=\"centre\">a</p></div>", "<centre 0/0/4/4>{100}a|"},
        {"a heading set in the body's weight", "h1{font-weight:normal}", "<h1>T</h1>",
         "<start h1 keep 0/0/5/5>{200}T||"},
        {"a hidden span", "span.x{display:none}", "<p>a<span class=\"x\">b</span>c</p>",
         "<start 0/0/4/4>{100}ac|"},
        {"the style attribute over the sheet", "p{font-size:2em}", "<p style=\"font-size:150%\">a</p>",
         "<start 0/0/6/6>{150}a|"},
        {"paragraphs without margins, indented", "p{margin:0;text-indent:1em}", "<p>a</p>",
         "<start indent16 0/0/0/0>{100}a|"},
        {"what is never content stays hidden", "*{display:block}", "<p>a</p>", "<start 0/0/4/4>{100}a|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpelledWithSheet(c.css, c.body), c.spelled);
    }
}

TEST(StyleCodes, PublisherStylesOffLeavesTheDefaults) {
    EXPECT_EQ(SpelledWithSheet(".c{font-style:italic;text-align:center}", "<p class=\"c\" style=\"font-weight:bold\">a</p>",
                               false),
              "<start 0/0/4/4>{100}a|");
}

}  // namespace
