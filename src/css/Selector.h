#pragma once
// The selectors the reader matches: type, class, id and universal selectors (and :root)
// joined by descendant and child combinators. Anything else CSS allows (attributes, pseudo-classes,
// pseudo-elements, sibling combinators) is read and makes its selector one that matches
// nothing, so that a rule for p:first-child never styles every p.

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "css/CssTokenizer.h"

namespace css {

// One element as selectors see it. Views into the document; `name` in lower case.
struct ElementKey {
    std::string_view name;
    std::string_view id;
    std::string_view classes;  // the class attribute as written, white-space separated

    bool HasClass(std::string_view name) const;
};

struct Compound {
    std::string type;  // lower case; empty for any element
    std::string id;
    std::vector<std::string> classes;
    bool root = false;  // :root, the document's outermost element
};

enum class Combinator : std::uint8_t { Descendant, Child };

struct Specificity {
    std::uint16_t ids = 0;
    std::uint16_t classes = 0;
    std::uint16_t types = 0;

    auto operator<=>(const Specificity&) const = default;
};

struct Selector {
    std::vector<Compound> compounds;       // left to right; the last is the key
    std::vector<Combinator> combinators;   // combinators[i] joins compounds[i] and [i + 1]
    Specificity specificity;
};

enum class SelectorRead : std::uint8_t {
    Supported,
    Unsupported,  // valid CSS the reader does not match: the selector is dropped
    Invalid,      // not CSS: the whole rule is dropped, as CSS says
};

// Selectors longer than this are not matched.
inline constexpr std::size_t kLongestSelector = 32;

// One selector of a list (no top-level comma), white space around it allowed.
SelectorRead ParseSelector(std::span<const Token> tokens, Selector& selector);

// Whether `selector` matches the last element of `chain`, whose elements run from the
// root down to it.
bool Matches(const Selector& selector, std::span<const ElementKey> chain);

}  // namespace css
