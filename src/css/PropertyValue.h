#pragma once
// The properties the reader takes from a book's CSS, each value read once, when its sheet is
// read, into the small form the cascade lays over elements. A declaration the reader does
// not know, or whose value it cannot read, yields nothing and so overrides nothing.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "css/CssTokenizer.h"

namespace css {

enum class Property : std::uint8_t {
    FontWeight,
    FontStyle,
    FontSize,
    FontFamily,
    FontVariant,
    TextAlign,
    TextIndent,
    MarginTop,
    MarginRight,
    MarginBottom,
    MarginLeft,
    Display,
    BreakBefore,
    WhiteSpace,
    VerticalAlign,
    TextDecoration,
    WritingMode,
    TextOrientation,
    Direction,
};
inline constexpr std::size_t kPropertyCount = static_cast<std::size_t>(Property::Direction) + 1;

// Whether an element takes the property from its parent when its own rules leave it.
bool IsInherited(Property property);

enum class Keyword : std::uint8_t {
    None,
    Normal,
    Italic,
    Bolder,
    Lighter,
    SmallCaps,
    Serif,
    SansSerif,
    Monospace,
    Left,
    Right,
    Center,
    Justify,
    Start,
    End,
    Auto,
    Block,
    Inline,
    ListItem,
    Table,          // display: table and inline-table
    TableRowGroup,  // table-header-group, table-row-group, table-footer-group
    TableRow,
    TableCell,
    TableCaption,
    TableColumn,    // table-column and table-column-group
    Page,           // a break before: always, page, left, right, recto, verso
    Avoid,
    Pre,
    PreWrap,
    PreLine,
    NoWrap,
    Baseline,
    Sub,
    Super,
    HorizontalTb,
    VerticalRl,
    VerticalLr,
    Mixed,
    Upright,
    Sideways,
    Ltr,
    Rtl,
};

// Lengths as the reader keeps them: absolute units become pixels of a 96-dpi page
// (1pt = 4/3 px), ex and ch half an em.
enum class Unit : std::uint8_t { Em, Rem, Px, Percent };

struct Length {
    float value = 0;
    Unit unit = Unit::Px;

    bool operator==(const Length&) const = default;
};

// text-decoration's lines, as bits of `number`.
inline constexpr std::uint16_t kUnderline = 1;
inline constexpr std::uint16_t kLineThrough = 2;

struct Value {
    enum class Kind : std::uint8_t { Keyword, Length, Number, Inherit, Initial };
    Kind kind = Kind::Initial;
    Keyword keyword = Keyword::None;
    Length length;
    std::uint16_t number = 0;  // font-weight 1-1000; text-decoration's bits

    bool operator==(const Value&) const = default;
};

struct PropertyValue {
    Property property = Property::FontWeight;
    Value value;
};

// The values of one declaration `name: value` (a shorthand such as margin gives several);
// `value` without its !important. Empty when the reader does not take it.
std::vector<PropertyValue> ReadProperty(std::string_view name, std::span<const Token> value);

}  // namespace css
