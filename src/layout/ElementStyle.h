#pragma once
// The style of one element of a markup book, as the properties the reader sets text by.
// Every field is optional: an element's style is its defaults with the book's own rules
// laid over them (`LaidOver`), and what neither sets is inherited or takes its initial
// value when the converter computes the element's style from its parent's.

#include <cstdint>
#include <optional>
#include <string>

namespace layout {

// A CSS length or font size. Em is of the element's own font size (for font-size, of the
// parent's), Rem of the body's, Px of a 16-pixel body text, Percent of the containing
// block's width (for font-size, of the parent's size).
struct StyleLength {
    enum class Unit : std::uint8_t { Em, Rem, Px, Percent };
    float value = 0;
    Unit unit = Unit::Em;

    bool operator==(const StyleLength&) const = default;
};

enum class FamilyClass : std::uint8_t { Serif, Sans, Monospace };
enum class TextAlign : std::uint8_t { Start, End, Left, Right, Center, Justify };
enum class Display : std::uint8_t { Inline, Block, ListItem, None };
enum class WhiteSpace : std::uint8_t { Normal, Pre, PreWrap, PreLine, NoWrap };
enum class VerticalAlign : std::uint8_t { Baseline, Sub, Super };
enum class BreakBefore : std::uint8_t { Auto, Page, Avoid };
enum class TextDirection : std::uint8_t { Ltr, Rtl };

// text-decoration's lines; both false is "none".
struct Decoration {
    bool underline = false;
    bool lineThrough = false;

    bool operator==(const Decoration&) const = default;
};

struct ElementStyle {
    std::optional<std::uint16_t> fontWeight;   // 100 to 900; bold is 700
    std::optional<bool> italic;                // font-style italic or oblique
    std::optional<StyleLength> fontSize;
    std::optional<FamilyClass> fontFamily;     // the generic class the family list names
    std::optional<bool> smallCaps;             // font-variant
    std::optional<TextAlign> textAlign;
    std::optional<StyleLength> textIndent;
    std::optional<StyleLength> marginTop;
    std::optional<StyleLength> marginBottom;
    std::optional<StyleLength> marginLeft;
    std::optional<StyleLength> marginRight;
    std::optional<Display> display;
    std::optional<BreakBefore> breakBefore;   // page-break-before or break-before
    std::optional<WhiteSpace> whiteSpace;
    std::optional<VerticalAlign> verticalAlign;
    std::optional<Decoration> textDecoration;
    std::optional<std::string> lang;          // lang or xml:lang, as written
    std::optional<TextDirection> direction;   // dir, or the direction property

    bool operator==(const ElementStyle&) const = default;
};

// `over` laid on `under`: each property `over` sets replaces `under`'s.
inline ElementStyle LaidOver(const ElementStyle& over, ElementStyle under) {
    auto take = [](auto& to, const auto& from) {
        if (from) to = from;
    };
    take(under.fontWeight, over.fontWeight);
    take(under.italic, over.italic);
    take(under.fontSize, over.fontSize);
    take(under.fontFamily, over.fontFamily);
    take(under.smallCaps, over.smallCaps);
    take(under.textAlign, over.textAlign);
    take(under.textIndent, over.textIndent);
    take(under.marginTop, over.marginTop);
    take(under.marginBottom, over.marginBottom);
    take(under.marginLeft, over.marginLeft);
    take(under.marginRight, over.marginRight);
    take(under.display, over.display);
    take(under.breakBefore, over.breakBefore);
    take(under.whiteSpace, over.whiteSpace);
    take(under.verticalAlign, over.verticalAlign);
    take(under.textDecoration, over.textDecoration);
    take(under.lang, over.lang);
    take(under.direction, over.direction);
    return under;
}

}  // namespace layout
