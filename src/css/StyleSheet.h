#pragma once
// A style sheet as the reader keeps it: rules of one selector each (a selector list is
// split into its selectors, which share the list's declarations), in the order the sheet
// gives them, and the sheets it imports.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "css/PropertyValue.h"
#include "css/Selector.h"

namespace css {

struct Declaration {
    PropertyValue value;
    bool important = false;
};

struct Rule {
    Selector selector;
    std::uint32_t block = 0;  // the index of its declarations in StyleSheet::blocks
};

struct StyleSheet {
    std::vector<Rule> rules;
    std::vector<std::vector<Declaration>> blocks;
    // The addresses of @import rules for the screen, as written, in order.
    std::vector<std::string> imports;
};

// Bounds on what one sheet may make the reader keep.
inline constexpr std::size_t kMostRules = 20000;
inline constexpr std::size_t kMostDeclarations = 256;  // in one block

// Never fails: what cannot be read is dropped as CSS's rules for errors say, and a sheet
// past kMostRules keeps its first rules.
StyleSheet ParseStyleSheet(std::string_view text);
// The declarations of a style attribute.
std::vector<Declaration> ParseDeclarations(std::string_view text);

}  // namespace css
