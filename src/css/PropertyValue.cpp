#include "css/PropertyValue.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "platform/AsciiCase.h"

namespace css {
namespace {

using Tokens = std::span<const Token>;
using Out = std::vector<PropertyValue>;

struct Word {
    std::string_view name;
    Keyword keyword;
};

// The value's tokens without white space.
std::vector<const Token*> Parts(Tokens value) {
    std::vector<const Token*> parts;
    for (const Token& token : value)
        if (!token.Is(TokenKind::Whitespace)) parts.push_back(&token);
    return parts;
}

std::string LowerIdent(const Token& token) {
    return token.Is(TokenKind::Ident) ? platform::AsciiLower(token.text) : std::string();
}

Value KeywordValue(Keyword keyword) { return {Value::Kind::Keyword, keyword, {}, 0}; }
Value LengthValue(Length length) { return {Value::Kind::Length, Keyword::None, length, 0}; }
Value NumberValue(std::uint16_t number) { return {Value::Kind::Number, Keyword::None, {}, number}; }

template <std::size_t N>
std::optional<Keyword> FindWord(std::string_view name, const std::array<Word, N>& words) {
    for (const Word& word : words)
        if (word.name == name) return word.keyword;
    return std::nullopt;
}

// A value that is one keyword of `words`.
template <std::size_t N>
std::optional<Value> OneKeyword(Tokens value, const std::array<Word, N>& words) {
    const auto parts = Parts(value);
    if (parts.size() != 1) return std::nullopt;
    const std::optional<Keyword> keyword = FindWord(LowerIdent(*parts[0]), words);
    if (!keyword) return std::nullopt;
    return KeywordValue(*keyword);
}

std::optional<Length> ReadLength(const Token& token, bool percentAllowed) {
    if (token.Is(TokenKind::Number) && token.number == 0) return Length{0, Unit::Px};
    if (token.Is(TokenKind::Percentage)) {
        if (!percentAllowed) return std::nullopt;
        return Length{static_cast<float>(token.number), Unit::Percent};
    }
    if (!token.Is(TokenKind::Dimension)) return std::nullopt;
    const float n = static_cast<float>(token.number);
    const std::string unit = platform::AsciiLower(token.text);
    static constexpr std::array<std::pair<std::string_view, float>, 6> kPixels{
        {{"px", 1.0f}, {"pt", 4.0f / 3}, {"pc", 16.0f}, {"in", 96.0f}, {"cm", 96.0f / 2.54f}, {"mm", 96.0f / 25.4f}}};
    for (const auto& [name, pixels] : kPixels)
        if (unit == name) return Length{n * pixels, Unit::Px};
    if (unit == "em") return Length{n, Unit::Em};
    if (unit == "rem") return Length{n, Unit::Rem};
    if (unit == "ex" || unit == "ch") return Length{n / 2, Unit::Em};
    return std::nullopt;
}

std::optional<Value> OneLength(Tokens value, bool negativeAllowed) {
    const auto parts = Parts(value);
    if (parts.size() != 1) return std::nullopt;
    const std::optional<Length> length = ReadLength(*parts[0], true);
    if (!length || (!negativeAllowed && length->value < 0)) return std::nullopt;
    return LengthValue(*length);
}

std::optional<Value> FontWeight(Tokens value) {
    static constexpr std::array kWords{Word{"bolder", Keyword::Bolder}, Word{"lighter", Keyword::Lighter}};
    const auto parts = Parts(value);
    if (parts.size() != 1) return std::nullopt;
    if (parts[0]->Is(TokenKind::Number)) {
        const double n = parts[0]->number;
        if (n < 1 || n > 1000) return std::nullopt;
        return NumberValue(static_cast<std::uint16_t>(n));
    }
    const std::string word = LowerIdent(*parts[0]);
    if (word == "normal") return NumberValue(400);
    if (word == "bold") return NumberValue(700);
    return OneKeyword(value, kWords);
}

std::optional<Value> FontSize(Tokens value) {
    // The absolute keywords as parts of the reader's body size, which is "medium" (CSS
    // Fonts' table for a 16-pixel medium).
    static constexpr std::array<std::pair<std::string_view, float>, 8> kSizes{
        {{"xx-small", 9 / 16.0f}, {"x-small", 10 / 16.0f}, {"small", 13 / 16.0f}, {"medium", 1.0f},
         {"large", 18 / 16.0f}, {"x-large", 1.5f}, {"xx-large", 2.0f}, {"xxx-large", 3.0f}}};
    const auto parts = Parts(value);
    if (parts.size() != 1) return std::nullopt;
    const std::string word = LowerIdent(*parts[0]);
    for (const auto& [name, size] : kSizes)
        if (word == name) return LengthValue({size, Unit::Rem});
    if (word == "smaller") return LengthValue({1 / 1.2f, Unit::Em});
    if (word == "larger") return LengthValue({1.2f, Unit::Em});
    return OneLength(value, false);
}

// A family name as the generic class it is set in: the generic names, and the common
// faces of each class by their names.
std::optional<Keyword> FamilyClass(std::string family) {
    family = platform::AsciiLower(family);
    if (family == "serif") return Keyword::Serif;
    if (family == "sans-serif") return Keyword::SansSerif;
    if (family == "monospace") return Keyword::Monospace;
    static constexpr std::array<std::string_view, 8> kMono{"mono", "courier", "consolas", "menlo",
                                                           "monaco", "code", "typewriter", "fixed"};
    static constexpr std::array<std::string_view, 14> kSans{
        "sans", "arial", "helvetica", "verdana", "tahoma", "segoe", "calibri", "trebuchet", "roboto",
        "gothic", "futura", "frutiger", "myriad", "heiti"};
    static constexpr std::array<std::string_view, 12> kSerif{
        "serif", "times", "georgia", "garamond", "palatino", "baskerville", "cambria", "charter",
        "mincho", "ming", "song", "bookman"};
    auto has = [&](const auto& names) {
        return std::any_of(names.begin(), names.end(),
                           [&](std::string_view name) { return family.find(name) != std::string::npos; });
    };
    if (has(kMono)) return Keyword::Monospace;
    if (has(kSans)) return Keyword::SansSerif;
    if (has(kSerif)) return Keyword::Serif;
    return std::nullopt;
}

// The first family of the list that the reader knows the class of.
std::optional<Value> FontFamily(Tokens value) {
    std::string family;
    auto take = [&]() -> std::optional<Value> {
        const std::optional<Keyword> found = FamilyClass(family);
        family.clear();
        if (!found) return std::nullopt;
        return KeywordValue(*found);
    };
    for (const Token* part : Parts(value)) {
        if (part->Is(TokenKind::Comma)) {
            if (auto found = take()) return found;
        } else if (part->Is(TokenKind::Ident) || part->Is(TokenKind::String)) {
            if (!family.empty()) family += ' ';
            family += part->text;
        } else {
            return std::nullopt;
        }
    }
    return take();
}

std::optional<Value> TextDecoration(Tokens value) {
    std::uint16_t lines = 0;
    bool none = false;
    for (const Token* part : Parts(value)) {
        const std::string word = LowerIdent(*part);
        if (word == "underline") lines |= kUnderline;
        if (word == "line-through") lines |= kLineThrough;
        if (word == "none") none = true;
    }
    if (lines == 0 && !none) return std::nullopt;
    return NumberValue(lines);
}

// Anything but sub and super sets text on the line, for the reader.
std::optional<Value> VerticalAlign(Tokens value) {
    const auto parts = Parts(value);
    if (parts.size() != 1) return std::nullopt;
    const std::string word = LowerIdent(*parts[0]);
    if (word == "sub") return KeywordValue(Keyword::Sub);
    if (word == "super") return KeywordValue(Keyword::Super);
    if (word.empty() && !ReadLength(*parts[0], true)) return std::nullopt;
    return KeywordValue(Keyword::Baseline);
}

std::optional<Value> MarginSide(const Token& part) {
    if (LowerIdent(part) == "auto") return KeywordValue(Keyword::Auto);
    if (const std::optional<Length> length = ReadLength(part, true)) return LengthValue(*length);
    return std::nullopt;
}

void Margins(Tokens value, Out& out) {
    std::vector<Value> sides;
    for (const Token* part : Parts(value)) {
        const std::optional<Value> side = MarginSide(*part);
        if (!side) return;
        sides.push_back(*side);
    }
    if (sides.empty() || sides.size() > 4) return;
    // top, right, bottom, left; a side left out takes its opposite's value
    const std::size_t n = sides.size();
    const std::array<std::size_t, 4> from{0, n > 1 ? 1u : 0u, n > 2 ? 2u : 0u, n > 3 ? 3u : (n > 1 ? 1u : 0u)};
    static constexpr std::array kSides{Property::MarginTop, Property::MarginRight, Property::MarginBottom,
                                       Property::MarginLeft};
    for (std::size_t side = 0; side < 4; ++side) out.push_back({kSides[side], sides[from[side]]});
}

// The font shorthand: [style || variant || weight] size [/ line-height] family; what it
// leaves out of the first three takes its initial value. A system font name alone sets
// nothing the reader could use.
void Font(Tokens value, Out& out) {
    const std::vector<const Token*> parts = Parts(value);
    Value style = KeywordValue(Keyword::Normal), variant = KeywordValue(Keyword::Normal);
    Value weight = NumberValue(400);
    std::size_t at = 0;
    for (; at < parts.size() && at < 3; ++at) {
        const std::string word = LowerIdent(*parts[at]);
        const Tokens one(parts[at], 1);
        if (word == "normal") continue;
        if (word == "italic" || word == "oblique") {
            style = KeywordValue(Keyword::Italic);
        } else if (word == "small-caps") {
            variant = KeywordValue(Keyword::SmallCaps);
        } else if (const std::optional<Value> w = FontWeight(one)) {
            weight = *w;
        } else {
            break;
        }
    }
    if (at >= parts.size()) return;
    const std::optional<Value> size = FontSize(Tokens(parts[at], 1));
    if (!size) return;
    ++at;
    if (at + 1 < parts.size() && parts[at]->IsDelim('/')) at += 2;  // the line height
    if (at >= parts.size()) return;
    std::vector<Token> family;
    for (; at < parts.size(); ++at) family.push_back(*parts[at]);
    const std::optional<Value> generic = FontFamily(family);
    out.push_back({Property::FontStyle, style});
    out.push_back({Property::FontVariant, variant});
    out.push_back({Property::FontWeight, weight});
    out.push_back({Property::FontSize, *size});
    if (generic) out.push_back({Property::FontFamily, *generic});
}

constexpr std::array kFontStyles{Word{"normal", Keyword::Normal}, Word{"italic", Keyword::Italic},
                                 Word{"oblique", Keyword::Italic}};
constexpr std::array kFontVariants{Word{"normal", Keyword::Normal}, Word{"small-caps", Keyword::SmallCaps},
                                   Word{"all-small-caps", Keyword::SmallCaps}};
constexpr std::array kTextAligns{Word{"left", Keyword::Left},       Word{"right", Keyword::Right},
                                 Word{"center", Keyword::Center},   Word{"justify", Keyword::Justify},
                                 Word{"start", Keyword::Start},     Word{"end", Keyword::End},
                                 Word{"-webkit-center", Keyword::Center}};
constexpr std::array kDisplays{
    Word{"none", Keyword::None},
    Word{"block", Keyword::Block},
    Word{"inline", Keyword::Inline},
    Word{"inline-block", Keyword::Inline},
    Word{"list-item", Keyword::ListItem},
    Word{"flex", Keyword::Block},
    Word{"grid", Keyword::Block},
    Word{"flow-root", Keyword::Block},
    Word{"table", Keyword::Table},
    Word{"inline-table", Keyword::Table},
    Word{"table-row-group", Keyword::TableRowGroup},
    Word{"table-header-group", Keyword::TableRowGroup},
    Word{"table-footer-group", Keyword::TableRowGroup},
    Word{"table-row", Keyword::TableRow},
    Word{"table-cell", Keyword::TableCell},
    Word{"table-caption", Keyword::TableCaption},
    Word{"table-column", Keyword::TableColumn},
    Word{"table-column-group", Keyword::TableColumn}};
constexpr std::array kBreaks{Word{"auto", Keyword::Auto},   Word{"always", Keyword::Page},
                             Word{"page", Keyword::Page},   Word{"left", Keyword::Page},
                             Word{"right", Keyword::Page},  Word{"recto", Keyword::Page},
                             Word{"verso", Keyword::Page},  Word{"avoid", Keyword::Avoid},
                             Word{"avoid-page", Keyword::Avoid}};
constexpr std::array kWhiteSpaces{Word{"normal", Keyword::Normal},   Word{"pre", Keyword::Pre},
                                  Word{"pre-wrap", Keyword::PreWrap}, Word{"break-spaces", Keyword::PreWrap},
                                  Word{"pre-line", Keyword::PreLine}, Word{"nowrap", Keyword::NoWrap}};
// With the older values of the first drafts, which books made for them still carry.
constexpr std::array kWritingModes{
    Word{"horizontal-tb", Keyword::HorizontalTb}, Word{"vertical-rl", Keyword::VerticalRl},
    Word{"vertical-lr", Keyword::VerticalLr},     Word{"lr-tb", Keyword::HorizontalTb},
    Word{"rl-tb", Keyword::HorizontalTb},         Word{"lr", Keyword::HorizontalTb},
    Word{"rl", Keyword::HorizontalTb},            Word{"tb-rl", Keyword::VerticalRl},
    Word{"tb", Keyword::VerticalRl},              Word{"tb-lr", Keyword::VerticalLr}};
constexpr std::array kOrientations{Word{"mixed", Keyword::Mixed}, Word{"upright", Keyword::Upright},
                                   Word{"sideways", Keyword::Sideways},
                                   Word{"sideways-right", Keyword::Sideways}};
constexpr std::array kDirections{Word{"ltr", Keyword::Ltr}, Word{"rtl", Keyword::Rtl}};

std::optional<Value> Single(Property property, Tokens value) {
    switch (property) {
        case Property::FontWeight: return FontWeight(value);
        case Property::FontStyle: return OneKeyword(value, kFontStyles);
        case Property::FontSize: return FontSize(value);
        case Property::FontFamily: return FontFamily(value);
        case Property::FontVariant: return OneKeyword(value, kFontVariants);
        case Property::TextAlign: return OneKeyword(value, kTextAligns);
        case Property::TextIndent: return OneLength(value, true);
        case Property::Display: return OneKeyword(value, kDisplays);
        case Property::BreakBefore: return OneKeyword(value, kBreaks);
        case Property::WhiteSpace: return OneKeyword(value, kWhiteSpaces);
        case Property::VerticalAlign: return VerticalAlign(value);
        case Property::TextDecoration: return TextDecoration(value);
        case Property::WritingMode: return OneKeyword(value, kWritingModes);
        case Property::TextOrientation: return OneKeyword(value, kOrientations);
        case Property::Direction: return OneKeyword(value, kDirections);
        default: {  // the margins
            const auto parts = Parts(value);
            if (parts.size() != 1) return std::nullopt;
            return MarginSide(*parts[0]);
        }
    }
}

constexpr std::array<std::pair<std::string_view, Property>, 26> kNames{{
    {"font-weight", Property::FontWeight},
    {"font-style", Property::FontStyle},
    {"font-size", Property::FontSize},
    {"font-family", Property::FontFamily},
    {"font-variant", Property::FontVariant},
    {"font-variant-caps", Property::FontVariant},
    {"text-align", Property::TextAlign},
    {"text-indent", Property::TextIndent},
    {"margin-top", Property::MarginTop},
    {"margin-right", Property::MarginRight},
    {"margin-bottom", Property::MarginBottom},
    {"margin-left", Property::MarginLeft},
    {"display", Property::Display},
    {"page-break-before", Property::BreakBefore},
    {"break-before", Property::BreakBefore},
    {"white-space", Property::WhiteSpace},
    {"vertical-align", Property::VerticalAlign},
    {"text-decoration", Property::TextDecoration},
    {"text-decoration-line", Property::TextDecoration},
    {"writing-mode", Property::WritingMode},
    {"-epub-writing-mode", Property::WritingMode},
    {"-webkit-writing-mode", Property::WritingMode},
    {"text-orientation", Property::TextOrientation},
    {"-epub-text-orientation", Property::TextOrientation},
    {"-webkit-text-orientation", Property::TextOrientation},
    {"direction", Property::Direction},
}};

// inherit, initial and unset, which every property takes; unset is inherit for an
// inherited property and initial for another.
std::optional<Value> GlobalKeyword(Tokens value, bool inherited) {
    const auto parts = Parts(value);
    if (parts.size() != 1) return std::nullopt;
    const std::string word = LowerIdent(*parts[0]);
    const Value inherit{Value::Kind::Inherit, Keyword::None, {}, 0};
    const Value initial{Value::Kind::Initial, Keyword::None, {}, 0};
    if (word == "inherit") return inherit;
    if (word == "initial") return initial;
    if (word == "unset" || word == "revert") return inherited ? inherit : initial;
    return std::nullopt;
}

}  // namespace

bool IsInherited(Property property) {
    switch (property) {
        case Property::MarginTop:
        case Property::MarginRight:
        case Property::MarginBottom:
        case Property::MarginLeft:
        case Property::Display:
        case Property::BreakBefore:
        case Property::VerticalAlign:
        case Property::TextDecoration:
            return false;
        default:
            return true;
    }
}

std::vector<PropertyValue> ReadProperty(std::string_view name, Tokens value) {
    const std::string lower = platform::AsciiLower(name);
    Out out;
    if (lower == "font") {
        if (!GlobalKeyword(value, true)) Font(value, out);
        return out;
    }
    if (lower == "margin") {
        if (const std::optional<Value> global = GlobalKeyword(value, false)) {
            for (Property side : {Property::MarginTop, Property::MarginRight, Property::MarginBottom,
                                  Property::MarginLeft})
                out.push_back({side, *global});
        } else {
            Margins(value, out);
        }
        return out;
    }
    for (const auto& [known, property] : kNames) {
        if (lower != known) continue;
        std::optional<Value> read = GlobalKeyword(value, IsInherited(property));
        if (!read) read = Single(property, value);
        if (read) out.push_back({property, *read});
        break;
    }
    return out;
}

}  // namespace css
