#include "formats/ElementDefaults.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "formats/XmlDocument.h"
#include "platform/AsciiCase.h"

namespace formats {
namespace {

using namespace layout;
using Unit = StyleLength::Unit;

constexpr StyleLength Em(float value) { return {value, Unit::Em}; }
constexpr StyleLength Px(float value) { return {value, Unit::Px}; }

ElementStyle Block(float marginEm = 0) {
    ElementStyle s;
    s.display = Display::Block;
    if (marginEm > 0) s.marginTop = s.marginBottom = Em(marginEm);
    return s;
}

ElementStyle Heading(float size, float margin) {
    ElementStyle s = Block(margin);
    s.fontSize = Em(size);
    s.fontWeight = 700;
    return s;
}

ElementStyle Indented(float marginEm) {
    ElementStyle s = Block(marginEm);
    s.marginLeft = s.marginRight = Px(40);
    return s;
}

ElementStyle Shown(Display display) {
    ElementStyle s;
    s.display = display;
    return s;
}

ElementStyle Inline() { return Shown(Display::Inline); }
ElementStyle Hidden() { return Shown(Display::None); }
ElementStyle ListItem() { return Shown(Display::ListItem); }

// An inline element with one property of its own.
template <class Field>
ElementStyle InlineWith(std::optional<Field> ElementStyle::*field, Field value) {
    ElementStyle s = Inline();
    s.*field = value;
    return s;
}

ElementStyle Italic() { return InlineWith(&ElementStyle::italic, true); }
ElementStyle Bold() { return InlineWith(&ElementStyle::fontWeight, std::uint16_t{700}); }
ElementStyle Sized(float em) { return InlineWith(&ElementStyle::fontSize, Em(em)); }

ElementStyle Decorated(bool underline) {
    return InlineWith(&ElementStyle::textDecoration, Decoration{underline, !underline});
}

ElementStyle Monospace(bool block) {
    ElementStyle s = block ? Block(1) : Inline();
    s.fontFamily = FamilyClass::Monospace;
    if (block) s.whiteSpace = WhiteSpace::Pre;
    return s;
}

ElementStyle Shifted(VerticalAlign align) {
    ElementStyle s = Sized(0.83f);
    s.verticalAlign = align;
    return s;
}

ElementStyle Centred(ElementStyle s) {
    s.textAlign = TextAlign::Center;
    return s;
}

struct Default {
    std::string_view name;
    ElementStyle (*style)();
};

// The rendering section's rules, element by element.
const std::array kDefaults{
    Default{"h1", [] { return Heading(2.0f, 0.67f); }},
    Default{"h2", [] { return Heading(1.5f, 0.83f); }},
    Default{"h3", [] { return Heading(1.17f, 1.0f); }},
    Default{"h4", [] { return Heading(1.0f, 1.33f); }},
    Default{"h5", [] { return Heading(0.83f, 1.67f); }},
    Default{"h6", [] { return Heading(0.67f, 2.33f); }},
    Default{"p", [] { return Block(1); }},
    Default{"blockquote", [] { return Indented(1); }},
    Default{"figure", [] { return Indented(1); }},
    Default{"ul", [] { return Block(1); }},
    Default{"ol", [] { return Block(1); }},
    Default{"dl", [] { return Block(1); }},
    Default{"menu", [] { return Block(1); }},
    Default{"li", ListItem},
    Default{"dd",
            [] {
                ElementStyle s = Block();
                s.marginLeft = Px(40);
                return s;
            }},
    Default{"pre", [] { return Monospace(true); }},
    Default{"code", [] { return Monospace(false); }},
    Default{"kbd", [] { return Monospace(false); }},
    Default{"samp", [] { return Monospace(false); }},
    Default{"tt", [] { return Monospace(false); }},
    Default{"em", Italic},
    Default{"i", Italic},
    Default{"cite", Italic},
    Default{"var", Italic},
    Default{"dfn", Italic},
    Default{"strong", Bold},
    Default{"b", Bold},
    Default{"small", [] { return Sized(0.83f); }},
    Default{"big", [] { return Sized(1.2f); }},
    Default{"sup", [] { return Shifted(VerticalAlign::Super); }},
    Default{"sub", [] { return Shifted(VerticalAlign::Sub); }},
    // A formula's other forms (its TeX, its content markup) are not read in its layout.
    Default{"annotation", [] { return Hidden(); }},
    Default{"annotation-xml", [] { return Hidden(); }},
    Default{"u", [] { return Decorated(true); }},
    Default{"ins", [] { return Decorated(true); }},
    Default{"s", [] { return Decorated(false); }},
    Default{"strike", [] { return Decorated(false); }},
    Default{"del", [] { return Decorated(false); }},
    Default{"hr",
            [] {
                ElementStyle s = Block();
                s.marginTop = s.marginBottom = Em(0.5f);
                return s;
            }},
    Default{"center", [] { return Centred(Block()); }},
    Default{"caption", [] { return Centred(Block()); }},
    Default{"th", [] { return Centred(Bold()); }},
    Default{"address",
            [] {
                ElementStyle s = Block();
                s.italic = true;
                return s;
            }},
    Default{"head", Hidden},
    Default{"script", Hidden},
    Default{"style", Hidden},
    Default{"title", Hidden},
    Default{"template", Hidden},
    Default{"noscript", Hidden},
    Default{"rp", Hidden},
};

constexpr std::array kPlainBlocks{
    std::string_view("html"),   std::string_view("body"),       std::string_view("div"),
    std::string_view("section"), std::string_view("article"),   std::string_view("aside"),
    std::string_view("header"), std::string_view("footer"),     std::string_view("nav"),
    std::string_view("main"),   std::string_view("figcaption"), std::string_view("dt"),
    std::string_view("table"),  std::string_view("tr"),         std::string_view("tbody"),
    std::string_view("thead"),  std::string_view("tfoot"),      std::string_view("hgroup")};

// A FictionBook element, as FictionBookMarkup names it on the XHTML element it becomes.
ElementStyle FictionBookDefaults(std::string_view role) {
    ElementStyle s;
    if (role == "title" || role == "subtitle") s.textAlign = TextAlign::Center;
    if (role == "epigraph") {
        s.marginLeft = Em(8);
        s.italic = true;
    }
    if (role == "poem") s.marginLeft = Em(2);
    if (role == "text-author") {
        s.textAlign = TextAlign::End;
        s.fontWeight = 700;
    }
    if (role == "annotation") s.italic = true;
    return s;
}

// Nested lists have no space above and below (the rendering section's "ul ul" and kin).
bool InList(const xmlNode* element) {
    for (const xmlNode* up = element->parent; up; up = up->parent)
        if (IsElement(up, "ul") || IsElement(up, "ol") || IsElement(up, "li")) return true;
    return false;
}

std::optional<TextAlign> AlignAttribute(std::string_view value) {
    if (platform::EqualsIgnoringAsciiCase(value, "center") || platform::EqualsIgnoringAsciiCase(value, "middle"))
        return TextAlign::Center;
    if (platform::EqualsIgnoringAsciiCase(value, "left")) return TextAlign::Left;
    if (platform::EqualsIgnoringAsciiCase(value, "right")) return TextAlign::Right;
    if (platform::EqualsIgnoringAsciiCase(value, "justify")) return TextAlign::Justify;
    return std::nullopt;
}

std::optional<TextDirection> DirAttribute(std::string_view value) {
    if (platform::EqualsIgnoringAsciiCase(value, "rtl")) return TextDirection::Rtl;
    if (platform::EqualsIgnoringAsciiCase(value, "ltr")) return TextDirection::Ltr;
    return std::nullopt;
}

// The script of a MathML msup, msub or msubsup: its second element (and for msubsup the
// third) is set raised or lowered, as sup and sub are.
std::optional<VerticalAlign> ScriptShift(const xmlNode* element) {
    const xmlNode* parent = element->parent;
    const std::string_view scripted = LocalName(parent);
    if (scripted != "msup" && scripted != "msub" && scripted != "msubsup") return std::nullopt;
    int index = 0;
    for (const xmlNode* sibling = parent->children; sibling && sibling != element; sibling = sibling->next)
        if (sibling->type == XML_ELEMENT_NODE) ++index;
    if (index == 0) return std::nullopt;
    if (scripted == "msup" || index == 2) return VerticalAlign::Super;
    return VerticalAlign::Sub;
}

ElementStyle ByName(const xmlNode* element, std::string_view name) {
    for (const Default& d : kDefaults) {
        if (d.name != name) continue;
        ElementStyle s = d.style();
        if ((name == "ul" || name == "ol") && InList(element)) s.marginTop = s.marginBottom = Em(0);
        if (name == "ul" || name == "ol" || name == "menu") s.marginLeft = Px(40);
        return s;
    }
    if (std::find(kPlainBlocks.begin(), kPlainBlocks.end(), name) != kPlainBlocks.end())
        return Block();
    return {};
}

}  // namespace

ElementStyle ElementDefaults(const xmlNode* element) {
    ElementStyle s = ByName(element, LocalName(element));
    if (const auto shift = ScriptShift(element)) s = LaidOver(Shifted(*shift), s);
    const std::string_view role = Attribute(element, "data-fb2");
    if (!role.empty()) s = LaidOver(FictionBookDefaults(role), s);
    // The navigation document's hidden lists still give the contents their entries.
    if (HasAttribute(element, "hidden")) s.display = Display::None;
    if (const auto align = AlignAttribute(Attribute(element, "align"))) s.textAlign = align;
    if (const auto dir = DirAttribute(Attribute(element, "dir"))) s.direction = dir;
    const std::string_view lang = Attribute(element, "lang");
    if (!lang.empty()) s.lang = std::string(lang);
    return s;
}

}  // namespace formats
