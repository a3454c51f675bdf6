// Arbitrary bytes as a style sheet and as a style attribute. Besides the sanitizers'
// verdict, it checks what the cascade relies on for any sheet: rules within the bound,
// each naming a declaration block that exists and a selector of compounds joined by one
// combinator fewer, and a cascade over a few elements that always answers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "FuzzRequire.h"
#include "css/ComputedValues.h"
#include "css/ElementStyleOf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto sheet = std::make_shared<const css::StyleSheet>(css::ParseStyleSheet(text));
    REQUIRE(sheet->rules.size() <= css::kMostRules);
    for (const css::Rule& rule : sheet->rules) {
        REQUIRE(rule.block < sheet->blocks.size());
        REQUIRE(!rule.selector.compounds.empty());
        REQUIRE(rule.selector.combinators.size() + 1 == rule.selector.compounds.size());
    }
    for (const auto& block : sheet->blocks) REQUIRE(block.size() <= css::kMostDeclarations);
    const std::vector<css::Declaration> attribute = css::ParseDeclarations(text);
    REQUIRE(attribute.size() <= css::kMostDeclarations);

    css::Cascade cascade;
    cascade.AddSheet(sheet);
    const std::array<css::ElementKey, 4> chain{{{"html", "", "vrtl"},
                                                {"body", "b", "main x"},
                                                {"div", "", "chapter"},
                                                {"p", "first", "a b c"}}};
    css::ComputedValues computed;
    for (std::size_t depth = 1; depth <= chain.size(); ++depth) {
        const css::CascadedStyle cascaded = cascade.Cascaded(std::span(chain).first(depth), attribute);
        computed = css::Compute(cascaded, depth == 1 ? nullptr : &computed);
        REQUIRE(computed.fontPixels >= 0);
        css::ElementStyleOf(cascaded);
    }
    return 0;
}
