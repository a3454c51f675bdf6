#include "css/ComputedValues.h"

#include <algorithm>

namespace css {
namespace {

constexpr float kMediumPixels = 16;

Value Keyworded(Keyword keyword) { return {Value::Kind::Keyword, keyword, {}, 0}; }
Value Numbered(std::uint16_t number) { return {Value::Kind::Number, Keyword::None, {}, number}; }
Value Pixels(float pixels) { return {Value::Kind::Length, Keyword::None, {pixels, Unit::Px}, 0}; }

// bolder and lighter as CSS Fonts' table gives them.
std::uint16_t RelativeWeight(Keyword keyword, std::uint16_t parent) {
    if (keyword == Keyword::Bolder) return parent < 350 ? 400 : parent < 550 ? 700 : 900;
    return parent < 550 ? 100 : parent < 750 ? 400 : 700;
}

float ResolveFontPixels(const Value& value, float parentPixels, float rootPixels) {
    const Length& length = value.length;
    switch (length.unit) {
        case Unit::Em: return length.value * parentPixels;
        case Unit::Percent: return length.value / 100 * parentPixels;
        case Unit::Rem: return length.value * rootPixels;
        case Unit::Px: return length.value;
    }
    return parentPixels;
}

}  // namespace

ComputedValues InitialStyle() {
    ComputedValues style;
    style[Property::FontWeight] = Numbered(400);
    style[Property::FontStyle] = Keyworded(Keyword::Normal);
    style[Property::FontSize] = Pixels(kMediumPixels);
    style[Property::FontFamily] = Keyworded(Keyword::None);  // the reader's own font
    style[Property::FontVariant] = Keyworded(Keyword::Normal);
    style[Property::TextAlign] = Keyworded(Keyword::Start);
    style[Property::TextIndent] = Pixels(0);
    for (Property side : {Property::MarginTop, Property::MarginRight, Property::MarginBottom, Property::MarginLeft})
        style[side] = Pixels(0);
    style[Property::Display] = Keyworded(Keyword::Inline);
    style[Property::BreakBefore] = Keyworded(Keyword::Auto);
    style[Property::WhiteSpace] = Keyworded(Keyword::Normal);
    style[Property::VerticalAlign] = Keyworded(Keyword::Baseline);
    style[Property::TextDecoration] = Numbered(0);
    style[Property::WritingMode] = Keyworded(Keyword::HorizontalTb);
    style[Property::TextOrientation] = Keyworded(Keyword::Mixed);
    style[Property::Direction] = Keyworded(Keyword::Ltr);
    return style;
}

ComputedValues Compute(const CascadedStyle& own, const ComputedValues* parent) {
    static const ComputedValues kInitial = InitialStyle();
    const ComputedValues& above = parent ? *parent : kInitial;
    ComputedValues style = kInitial;
    for (std::size_t i = 0; i < kPropertyCount; ++i) {
        const auto property = static_cast<Property>(i);
        const std::optional<Value>& value = own.values[i];
        const bool inherit = value ? value->kind == Value::Kind::Inherit : IsInherited(property);
        if (inherit) style.values[i] = above.values[i];
        if (value && value->kind != Value::Kind::Inherit && value->kind != Value::Kind::Initial)
            style.values[i] = *value;
    }
    const std::optional<Value>& size = own[Property::FontSize];
    // rem is of the reader's medium size, which a book's root rarely changes.
    style.fontPixels = above.fontPixels;
    if (size && size->kind == Value::Kind::Length)
        style.fontPixels = ResolveFontPixels(*size, above.fontPixels, kMediumPixels);
    if (size && size->kind == Value::Kind::Initial) style.fontPixels = kMediumPixels;
    style[Property::FontSize] = Pixels(style.fontPixels);
    if (const Value& weight = style[Property::FontWeight]; weight.kind == Value::Kind::Keyword)
        style[Property::FontWeight] = Numbered(RelativeWeight(weight.keyword, above[Property::FontWeight].number));
    // Decorations are drawn across the text of every element inside.
    style[Property::TextDecoration].number |= above[Property::TextDecoration].number;
    return style;
}

float FontScale(const ComputedValues& element, const ComputedValues& body) {
    return body.fontPixels > 0 ? element.fontPixels / body.fontPixels : 1;
}

}  // namespace css
