#include <gtest/gtest.h>

#include <string>

#include "css/ElementStyleOf.h"

namespace {

using layout::ElementStyle;
using Unit = layout::StyleLength::Unit;

ElementStyle StyleOf(const std::string& declarations) {
    css::CascadedStyle cascaded;
    for (const css::Declaration& d : css::ParseDeclarations(declarations)) cascaded[d.value.property] = d.value.value;
    return css::ElementStyleOf(cascaded);
}

ElementStyle With(auto ElementStyle::*field, auto value) {
    ElementStyle style;
    style.*field = value;
    return style;
}

// What the converter gets: only what was declared, in the element style's terms.
TEST(ElementStyleOf, DeclaredValuesInTheElementStylesTerms) {
    const struct {
        std::string declarations;
        ElementStyle style;
    } cases[] = {
        {"", {}},
        {"font-weight: bold", With(&ElementStyle::fontWeight, std::uint16_t{700})},
        {"font-weight: bolder", With(&ElementStyle::fontWeight, std::uint16_t{700})},
        {"font-weight: lighter", With(&ElementStyle::fontWeight, std::uint16_t{400})},
        {"font-weight: initial", With(&ElementStyle::fontWeight, std::uint16_t{400})},
        {"font-weight: inherit", {}},
        {"font-style: oblique", With(&ElementStyle::italic, true)},
        {"font-style: normal", With(&ElementStyle::italic, false)},
        {"font-size: 12pt", With(&ElementStyle::fontSize, layout::StyleLength{16, Unit::Px})},
        {"font-size: 120%", With(&ElementStyle::fontSize, layout::StyleLength{120, Unit::Percent})},
        {"font-family: Courier", With(&ElementStyle::fontFamily, layout::FamilyClass::Monospace)},
        {"font-variant: small-caps", With(&ElementStyle::smallCaps, true)},
        {"text-align: center", With(&ElementStyle::textAlign, layout::TextAlign::Center)},
        {"text-indent: 2em", With(&ElementStyle::textIndent, layout::StyleLength{2, Unit::Em})},
        {"margin-left: auto", With(&ElementStyle::marginLeft, layout::StyleLength{0, Unit::Px})},
        {"display: table-cell", With(&ElementStyle::display, layout::Display::Inline)},
        {"display: table-row", With(&ElementStyle::display, layout::Display::Block)},
        {"display: table-column", {}},
        {"display: flex", With(&ElementStyle::display, layout::Display::Block)},
        {"page-break-before: always", With(&ElementStyle::breakBefore, layout::BreakBefore::Page)},
        {"white-space: nowrap", With(&ElementStyle::whiteSpace, layout::WhiteSpace::NoWrap)},
        {"vertical-align: sub", With(&ElementStyle::verticalAlign, layout::VerticalAlign::Sub)},
        {"text-decoration: line-through", With(&ElementStyle::textDecoration, layout::Decoration{false, true})},
        {"text-decoration: none", With(&ElementStyle::textDecoration, layout::Decoration{false, false})},
        {"direction: rtl", With(&ElementStyle::direction, layout::TextDirection::Rtl)},
        {"writing-mode: vertical-rl; text-orientation: upright", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declarations);
        EXPECT_EQ(StyleOf(c.declarations), c.style);
    }
}

}  // namespace
