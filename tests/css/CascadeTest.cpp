#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "css/ComputedValues.h"

namespace {

using namespace css;

// Elements written as "html body.c div#x p.a.b": a name, then an id and classes.
struct Chain {
    std::vector<std::string> names, ids, classes;
    std::vector<ElementKey> keys;

    explicit Chain(const std::string& text) {
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            std::string name, id, cls;
            char part = 'n';
            for (char c : word) {
                if (c == '#' || c == '.') {
                    if (c == '.' && !cls.empty()) cls += ' ';
                    part = c;
                } else {
                    (part == 'n' ? name : part == '#' ? id : cls) += c;
                }
            }
            names.push_back(name);
            ids.push_back(id);
            classes.push_back(cls);
        }
        for (std::size_t i = 0; i < names.size(); ++i) keys.push_back({names[i], ids[i], classes[i]});
    }
};

Cascade CascadeOf(const std::string& sheet) {
    Cascade cascade;
    cascade.AddSheet(std::make_shared<const StyleSheet>(ParseStyleSheet(sheet)));
    return cascade;
}

// The computed style of the chain's last element; `style` is its style attribute.
ComputedValues ComputedOf(const Cascade& cascade, const Chain& chain, const std::string& style = "") {
    ComputedValues computed;
    for (std::size_t i = 0; i < chain.keys.size(); ++i) {
        const bool last = i + 1 == chain.keys.size();
        const std::vector<Declaration> own = last ? ParseDeclarations(style) : std::vector<Declaration>{};
        const CascadedStyle cascaded = cascade.Cascaded(std::span(chain.keys).first(i + 1), own);
        computed = Compute(cascaded, i == 0 ? nullptr : &computed);
    }
    return computed;
}

std::uint16_t Weight(const std::string& sheet, const std::string& chain, const std::string& style = "") {
    return ComputedOf(CascadeOf(sheet), Chain(chain), style)[Property::FontWeight].number;
}

// Each case gives p (or the last element) weight 700 by the rule that should win and 400
// by the one that should lose.
TEST(Cascade, TheRuleThatWinsByImportanceSpecificityAndOrder) {
    const struct {
        const char* name;
        std::string sheet;
        std::string chain;
        std::string style;
        std::uint16_t weight;
    } cases[] = {
        {"type", "p{font-weight:bold}", "html body p", "", 700},
        {"a type that is not the element's", "div{font-weight:bold}", "html body p", "", 400},
        {"universal", "*{font-weight:bold}", "html body p", "", 700},
        {"class over type, whatever the order", "p.a{font-weight:bold} p{font-weight:normal}", "html body p.a", "", 700},
        {"id over classes", "#x{font-weight:bold} p.a.b.c{font-weight:normal}", "html body p#x.a.b.c", "", 700},
        {"later of equal specificity", "p{font-weight:normal} p{font-weight:bold}", "html body p", "", 700},
        {"!important over specificity", "p{font-weight:bold!important} #x{font-weight:normal}", "html body p#x", "", 700},
        {"important spelt apart and in capitals", "p{font-weight:bold ! IMPORTANT} p{font-weight:normal}", "html body p", "", 700},
        {"style attribute over an id", "#x{font-weight:normal}", "html body p#x", "font-weight:bold", 700},
        {"!important over the style attribute", "p{font-weight:bold !important}", "html body p", "font-weight:normal", 700},
        {"descendant", "div p{font-weight:bold}", "html body div section p", "", 700},
        {"descendant not there", "div p{font-weight:bold}", "html body section p", "", 400},
        {"child", "div > p{font-weight:bold}", "html body div p", "", 700},
        {"child, but a grandchild", "div>p{font-weight:bold}", "html body div section p", "", 400},
        {"child and descendant need a second try", "div > section p{font-weight:bold}",
         "html body div section section p", "", 700},
        {"class on an ancestor", ".chapter p{font-weight:bold}", "html body.chapter div p", "", 700},
        {"two classes, one missing", "p.a.b{font-weight:bold}", "html body p.a", "", 400},
        {"class names are case-sensitive", ".A{font-weight:bold}", "html body p.a", "", 400},
        {"type names are not", "P{font-weight:bold}", "html body p", "", 700},
        {"a selector list", "h1, p.a , div{font-weight:bold}", "html body p.a", "", 700},
        {"sibling combinators match nothing", "h1 + p{font-weight:bold} h1 ~ p{font-weight:bold}", "html body p", "", 400},
        {":root is the outermost element", ":root{font-weight:bold}", "html", "", 700},
        {":root is no other", "body:root{font-weight:bold} :root p{font-style:italic}", "html body", "", 400},
        {":root counts as a class", ":root body{font-weight:bold} html body{font-weight:normal}", "html body", "", 700},
        {"pseudo-classes match nothing", "p:first-child{font-weight:bold} p::first-line{font-weight:bold}",
         "html body p", "", 400},
        {"attribute selectors match nothing", "p[class]{font-weight:bold}", "html body p", "", 400},
        {"an unsupported selector leaves the others of its list", "p:hover, p{font-weight:bold}", "html body p", "", 700},
        {"inherited from the body", "body{font-weight:bold}", "html body div p", "", 700},
        {"an element's own rule over inheritance", "body{font-weight:bold} p{font-weight:normal}", "html body p", "", 400},
        {"bolder than the parent", "div{font-weight:normal} p{font-weight:bolder}", "html body div p", "", 700},
        {"an invalid value overrides nothing", "p{font-weight:bold} p{font-weight:heavy}", "html body p", "", 700},
        {"initial", "body{font-weight:bold} p{font-weight:initial}", "html body p", "", 400},
        {"escaped class name", ".\\31 st{font-weight:bold}", "html body p.1st", "", 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Weight(c.sheet, c.chain, c.style), c.weight);
    }
}

// What is inherited and what is not, and what relative values resolve to.
TEST(Cascade, InheritanceAndComputedValues) {
    const Cascade cascade = CascadeOf(
        "body{font-size:12px; margin-left:2em; text-align:center; text-decoration:underline;"
        " writing-mode:vertical-rl; display:block}"
        "div{font-size:150%} p{font-size:2em; margin:inherit} span{font-size:larger; text-decoration:line-through}"
        "h1{font-size:x-large}");
    const ComputedValues body = ComputedOf(cascade, Chain("html body"));
    const ComputedValues p = ComputedOf(cascade, Chain("html body div p"));
    EXPECT_FLOAT_EQ(FontScale(p, body), 3.0f);                           // 150% of 2em
    EXPECT_EQ(p[Property::TextAlign].keyword, Keyword::Center);          // inherited
    EXPECT_EQ(p[Property::WritingMode].keyword, Keyword::VerticalRl);    // inherited
    EXPECT_EQ(p[Property::Display].keyword, Keyword::Inline);            // not inherited
    EXPECT_EQ(p[Property::MarginLeft].length, (Length{0, Unit::Px}));    // div's, which is none
    EXPECT_EQ(ComputedOf(cascade, Chain("html body p"))[Property::MarginLeft].length, (Length{2, Unit::Em}));
    const ComputedValues span = ComputedOf(cascade, Chain("html body span"));
    EXPECT_FLOAT_EQ(FontScale(span, body), 1.2f);
    EXPECT_EQ(span[Property::TextDecoration].number, kUnderline | kLineThrough);  // drawn across
    // An absolute size is a part of the body's: x-large is 24 px, twice the body's 12.
    EXPECT_FLOAT_EQ(FontScale(ComputedOf(cascade, Chain("html body h1")), body), 2.0f);
}

Value Read(const std::string& declaration, Property property) {
    for (const Declaration& d : ParseDeclarations(declaration))
        if (d.value.property == property) return d.value.value;
    return {Value::Kind::Initial, Keyword::None, {}, 999};  // marks "nothing read"
}

Value K(Keyword k) { return {Value::Kind::Keyword, k, {}, 0}; }
Value L(float v, Unit u) { return {Value::Kind::Length, Keyword::None, {v, u}, 0}; }
Value N(std::uint16_t n) { return {Value::Kind::Number, Keyword::None, {}, n}; }
const Value kNothing{Value::Kind::Initial, Keyword::None, {}, 999};

TEST(Cascade, EachPropertysValues) {
    const struct {
        std::string declaration;
        Property property;
        Value value;
    } cases[] = {
        {"font-weight: 600", Property::FontWeight, N(600)},
        {"font-weight: 1001", Property::FontWeight, kNothing},
        {"font-weight: lighter", Property::FontWeight, K(Keyword::Lighter)},
        {"font-style: oblique", Property::FontStyle, K(Keyword::Italic)},
        {"font-style: ITALIC", Property::FontStyle, K(Keyword::Italic)},
        {"font-size: 12pt", Property::FontSize, L(16, Unit::Px)},
        {"font-size: 0.8rem", Property::FontSize, L(0.8f, Unit::Rem)},
        {"font-size: small", Property::FontSize, L(13 / 16.0f, Unit::Rem)},
        {"font-size: 80%", Property::FontSize, L(80, Unit::Percent)},
        {"font-size: -1em", Property::FontSize, kNothing},
        {"font-size: 2ex", Property::FontSize, L(1, Unit::Em)},
        {"font-family: 'Courier New', monospace", Property::FontFamily, K(Keyword::Monospace)},
        {"font-family: \"Unknown Face\", Georgia, sans-serif", Property::FontFamily, K(Keyword::Serif)},
        {"font-family: Helvetica Neue", Property::FontFamily, K(Keyword::SansSerif)},
        {"font-family: sans-serif", Property::FontFamily, K(Keyword::SansSerif)},
        {"font-family: MS Mincho", Property::FontFamily, K(Keyword::Serif)},
        {"font-family: Zapfino", Property::FontFamily, kNothing},
        {"font-variant: small-caps", Property::FontVariant, K(Keyword::SmallCaps)},
        {"font-variant-caps: all-small-caps", Property::FontVariant, K(Keyword::SmallCaps)},
        {"text-align: justify", Property::TextAlign, K(Keyword::Justify)},
        {"text-align: middle", Property::TextAlign, kNothing},
        {"text-indent: -1.5em", Property::TextIndent, L(-1.5f, Unit::Em)},
        {"text-indent: 0", Property::TextIndent, L(0, Unit::Px)},
        {"text-indent: 3", Property::TextIndent, kNothing},
        {"margin-top: 1in", Property::MarginTop, L(96, Unit::Px)},
        {"margin: 1em 2em", Property::MarginLeft, L(2, Unit::Em)},
        {"margin: 1em 2em 3em", Property::MarginBottom, L(3, Unit::Em)},
        {"margin: 1em 2em 3em 4em", Property::MarginLeft, L(4, Unit::Em)},
        {"margin: 0 auto", Property::MarginRight, K(Keyword::Auto)},
        {"margin: 1em 2em 3em 4em 5em", Property::MarginTop, kNothing},
        {"display: none", Property::Display, K(Keyword::None)},
        {"display: inline-block", Property::Display, K(Keyword::Inline)},
        {"display: list-item", Property::Display, K(Keyword::ListItem)},
        {"display: table-cell", Property::Display, K(Keyword::TableCell)},
        {"page-break-before: always", Property::BreakBefore, K(Keyword::Page)},
        {"break-before: avoid-page", Property::BreakBefore, K(Keyword::Avoid)},
        {"white-space: pre-wrap", Property::WhiteSpace, K(Keyword::PreWrap)},
        {"vertical-align: super", Property::VerticalAlign, K(Keyword::Super)},
        {"vertical-align: -0.3em", Property::VerticalAlign, K(Keyword::Baseline)},
        {"text-decoration: underline dotted red", Property::TextDecoration, N(kUnderline)},
        {"text-decoration: none", Property::TextDecoration, N(0)},
        {"text-decoration-line: line-through underline", Property::TextDecoration, N(kUnderline | kLineThrough)},
        {"writing-mode: vertical-lr", Property::WritingMode, K(Keyword::VerticalLr)},
        {"-epub-writing-mode: tb-rl", Property::WritingMode, K(Keyword::VerticalRl)},
        {"-webkit-writing-mode: horizontal-tb", Property::WritingMode, K(Keyword::HorizontalTb)},
        {"writing-mode: sideways", Property::WritingMode, kNothing},
        {"-epub-text-orientation: upright", Property::TextOrientation, K(Keyword::Upright)},
        {"text-orientation: sideways-right", Property::TextOrientation, K(Keyword::Sideways)},
        {"direction: rtl", Property::Direction, K(Keyword::Rtl)},
        {"font: italic bold 12pt/1.5 Georgia, serif", Property::FontStyle, K(Keyword::Italic)},
        {"font: italic bold 12pt/1.5 Georgia, serif", Property::FontWeight, N(700)},
        {"font: italic bold 12pt/1.5 Georgia, serif", Property::FontSize, L(16, Unit::Px)},
        {"font: italic bold 12pt/1.5 Georgia, serif", Property::FontFamily, K(Keyword::Serif)},
        {"font: small-caps 90% monospace", Property::FontVariant, K(Keyword::SmallCaps)},
        {"font: 1em sans-serif", Property::FontStyle, K(Keyword::Normal)},  // reset by the shorthand
        {"font: caption", Property::FontSize, kNothing},
        {"font: bold", Property::FontWeight, kNothing},  // no size, no family: not a font
        {"font-weight: inherit", Property::FontWeight, {Value::Kind::Inherit, Keyword::None, {}, 0}},
        {"margin-left: unset", Property::MarginLeft, {Value::Kind::Initial, Keyword::None, {}, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declaration);
        EXPECT_EQ(Read(c.declaration, c.property), c.value);
    }
}

// Bad CSS is dropped as CSS's rules for errors say, and the rules around it are kept.
TEST(Cascade, MalformedSheetsKeepWhatCanBeRead) {
    const struct {
        const char* name;
        std::string sheet;
        std::uint16_t weight;  // of p
    } cases[] = {
        {"a bad declaration before a good one", "p{font-weight bold; font-weight:700}", 700},
        {"a bad declaration with a block in it", "p{color:{x;y}; font-weight:700}", 700},
        {"an invalid selector drops its whole list", "p, p..x{font-weight:700}", 400},
        {"a rule after an invalid one", "p..x{font-weight:400} p{font-weight:700}", 700},
        {"a stray closing brace at the top", "} p{font-weight:700}", 400},
        {"an unknown at-rule with a block", "@font-face{font-family:x; src:url(a.ttf)} p{font-weight:700}", 700},
        {"an unknown at-rule ending at ;", "@charset \"utf-8\"; @namespace epub \"x\"; p{font-weight:700}", 700},
        {"a comment everywhere", "/*a*/p/*b*/{/*c*/font-weight/*d*/:/*e*/700/*f*/}/*", 700},
        {"an unclosed comment", "p{font-weight:700}/* p{font-weight:400}", 700},
        {"a sheet ending inside the block", "p{font-weight:700", 700},
        {"a sheet ending inside the selector", "p{font-weight:700} div", 700},
        {"an unclosed string ends at its line", "p{font-family:\"x\nfont-weight:400} p{font-weight:700}", 700},
        {"html comment marks", "<!-- p{font-weight:700} -->", 700},
        {"@media screen", "@media screen { p{font-weight:700} }", 700},
        {"@media all and a feature", "@media all and (min-width: 10px){p{font-weight:700}}", 700},
        {"@media print", "@media print { p{font-weight:700} }", 400},
        {"@media only a device's", "@media amzn-kf8 { p{font-weight:700} }", 400},
        {"@media not print", "@media not print { p{font-weight:700} }", 700},
        {"nested @media", "@media screen { @media print { p{font-weight:700} } }", 400},
        {"a semicolon between rules", "; p{font-weight:700};", 700},
        {"an empty declaration list", "p{;;;} p{font-weight:700}", 700},
        {"a nested rule is no declaration", "p{ span{font-weight:400} font-weight:700}", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Weight(c.sheet, "html body p"), c.weight);
    }
}

TEST(Cascade, ImportsComeFirstAndForTheScreen) {
    const StyleSheet sheet = ParseStyleSheet(
        "@import url(a.css); @import \"b.css\" screen; @import url('c.css') print; @import url( \"d.css\" );"
        "p{} p{font-weight:700} @import 'late.css';");
    EXPECT_EQ(sheet.imports, (std::vector<std::string>{"a.css", "b.css", "d.css"}));
    EXPECT_EQ(sheet.rules.size(), 1u);  // the empty rule keeps nothing
}

TEST(Cascade, WorkIsBounded) {
    std::string many;
    for (std::size_t i = 0; i < kMostRules + 10; ++i) many += "p{font-weight:700}";
    EXPECT_EQ(ParseStyleSheet(many).rules.size(), kMostRules);
    std::string longest = "p";
    for (std::size_t i = 0; i < kLongestSelector; ++i) longest = "p " + longest;
    EXPECT_EQ(Weight(longest + "{font-weight:700}", "html body p"), 400);
    // A deep document and a selector of many descendant steps that almost match: the
    // tries are bounded, and the answer is no.
    std::string deep = "html body";
    for (int i = 0; i < 200; ++i) deep += " div";
    deep += " p";
    std::string selector;
    for (int i = 0; i < 20; ++i) selector += "div ";
    EXPECT_EQ(Weight(selector + "span p{font-weight:700}", deep), 400);
}

}  // namespace
