#include "css/ElementStyleOf.h"

#include "css/ComputedValues.h"

namespace css {
namespace {

using layout::ElementStyle;

layout::StyleLength LengthOf(const Length& length) {
    using U = layout::StyleLength::Unit;
    const U unit = length.unit == Unit::Em ? U::Em : length.unit == Unit::Rem ? U::Rem
                   : length.unit == Unit::Px ? U::Px : U::Percent;
    return {length.value, unit};
}

// auto margins are none, for a reader that centres nothing by them.
std::optional<layout::StyleLength> MarginOf(const Value& value) {
    if (value.kind == Value::Kind::Keyword) return layout::StyleLength{0, layout::StyleLength::Unit::Px};
    return LengthOf(value.length);
}

std::uint16_t WeightOf(const Value& value) {
    if (value.kind == Value::Kind::Number) return value.number;
    return value.keyword == Keyword::Bolder ? 700 : 400;  // against a normal parent
}

std::optional<layout::FamilyClass> FamilyOf(Keyword keyword) {
    switch (keyword) {
        case Keyword::Serif: return layout::FamilyClass::Serif;
        case Keyword::SansSerif: return layout::FamilyClass::Sans;
        case Keyword::Monospace: return layout::FamilyClass::Monospace;
        default: return std::nullopt;  // the reader's own font
    }
}

layout::TextAlign AlignOf(Keyword keyword) {
    switch (keyword) {
        case Keyword::End: return layout::TextAlign::End;
        case Keyword::Left: return layout::TextAlign::Left;
        case Keyword::Right: return layout::TextAlign::Right;
        case Keyword::Center: return layout::TextAlign::Center;
        case Keyword::Justify: return layout::TextAlign::Justify;
        default: return layout::TextAlign::Start;
    }
}

// The converter sets a table as rows of blocks whose cells run along the row: a sheet that
// makes other elements into tables gets the same; a column holds no text to set.
std::optional<layout::Display> DisplayOf(Keyword keyword) {
    switch (keyword) {
        case Keyword::None: return layout::Display::None;
        case Keyword::Inline:
        case Keyword::TableCell: return layout::Display::Inline;
        case Keyword::ListItem: return layout::Display::ListItem;
        case Keyword::TableColumn: return std::nullopt;
        default: return layout::Display::Block;
    }
}

layout::BreakBefore BreakOf(Keyword keyword) {
    if (keyword == Keyword::Page) return layout::BreakBefore::Page;
    if (keyword == Keyword::Avoid) return layout::BreakBefore::Avoid;
    return layout::BreakBefore::Auto;
}

layout::WhiteSpace WhiteSpaceOf(Keyword keyword) {
    switch (keyword) {
        case Keyword::Pre: return layout::WhiteSpace::Pre;
        case Keyword::PreWrap: return layout::WhiteSpace::PreWrap;
        case Keyword::PreLine: return layout::WhiteSpace::PreLine;
        case Keyword::NoWrap: return layout::WhiteSpace::NoWrap;
        default: return layout::WhiteSpace::Normal;
    }
}

layout::VerticalAlign VerticalAlignOf(Keyword keyword) {
    if (keyword == Keyword::Sub) return layout::VerticalAlign::Sub;
    if (keyword == Keyword::Super) return layout::VerticalAlign::Super;
    return layout::VerticalAlign::Baseline;
}

void Set(Property property, const Value& value, ElementStyle& style) {
    switch (property) {
        case Property::FontWeight: style.fontWeight = WeightOf(value); return;
        case Property::FontStyle: style.italic = value.keyword == Keyword::Italic; return;
        case Property::FontSize: style.fontSize = LengthOf(value.length); return;
        case Property::FontFamily: style.fontFamily = FamilyOf(value.keyword); return;
        case Property::FontVariant: style.smallCaps = value.keyword == Keyword::SmallCaps; return;
        case Property::TextAlign: style.textAlign = AlignOf(value.keyword); return;
        case Property::TextIndent: style.textIndent = LengthOf(value.length); return;
        case Property::MarginTop: style.marginTop = MarginOf(value); return;
        case Property::MarginRight: style.marginRight = MarginOf(value); return;
        case Property::MarginBottom: style.marginBottom = MarginOf(value); return;
        case Property::MarginLeft: style.marginLeft = MarginOf(value); return;
        case Property::Display: style.display = DisplayOf(value.keyword); return;
        case Property::BreakBefore: style.breakBefore = BreakOf(value.keyword); return;
        case Property::WhiteSpace: style.whiteSpace = WhiteSpaceOf(value.keyword); return;
        case Property::VerticalAlign: style.verticalAlign = VerticalAlignOf(value.keyword); return;
        case Property::TextDecoration:
            style.textDecoration = layout::Decoration{(value.number & kUnderline) != 0,
                                                      (value.number & kLineThrough) != 0};
            return;
        case Property::Direction:
            style.direction = value.keyword == Keyword::Rtl ? layout::TextDirection::Rtl : layout::TextDirection::Ltr;
            return;
        case Property::WritingMode:
        case Property::TextOrientation: return;
    }
}

}  // namespace

ElementStyle ElementStyleOf(const CascadedStyle& cascaded) {
    static const ComputedValues kInitial = InitialStyle();
    ElementStyle style;
    for (std::size_t i = 0; i < kPropertyCount; ++i) {
        const std::optional<Value>& value = cascaded.values[i];
        if (!value || value->kind == Value::Kind::Inherit) continue;
        Set(static_cast<Property>(i), value->kind == Value::Kind::Initial ? kInitial.values[i] : *value, style);
    }
    return style;
}

}  // namespace css
