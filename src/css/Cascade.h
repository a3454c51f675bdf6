#pragma once
// The cascade of a document's style sheets: for an element, the value each property takes
// from the rules that match it and from its style attribute, by importance, specificity
// and order. Rules are indexed by their key selector's id, class or type, so that an
// element is matched against the few rules that can apply to it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "css/StyleSheet.h"

namespace css {

// The values an element's own rules give it; a property they leave is empty.
struct CascadedStyle {
    std::array<std::optional<Value>, kPropertyCount> values;

    const std::optional<Value>& operator[](Property p) const { return values[static_cast<std::size_t>(p)]; }
    std::optional<Value>& operator[](Property p) { return values[static_cast<std::size_t>(p)]; }
};

class Cascade {
public:
    // Sheets in the order the document links and holds them (an imported sheet before the
    // one importing it). Rules past kMostRules over all sheets are left out. The sheet is
    // shared, so that the chapters of a book read each sheet once.
    void AddSheet(std::shared_ptr<const StyleSheet> sheet);
    bool Empty() const { return sheets_.empty(); }

    // The last element of `chain` (root first), with the declarations of its style
    // attribute.
    CascadedStyle Cascaded(std::span<const ElementKey> chain, std::span<const Declaration> styleAttribute) const;

private:
    struct RuleRef {
        std::uint32_t sheet = 0;
        std::uint32_t rule = 0;
    };
    struct Match {
        Specificity specificity;
        std::uint32_t order = 0;
        const std::vector<Declaration>* declarations = nullptr;
    };
    void Index(RuleRef ref);
    void Collect(const std::vector<RuleRef>* refs, std::span<const ElementKey> chain, std::vector<Match>& out) const;
    // Looked up by a view of the document's text, without making a string of it.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using RuleMap = std::unordered_map<std::string, std::vector<RuleRef>, KeyHash, std::equal_to<>>;
    static const std::vector<RuleRef>* Find(const RuleMap& map, std::string_view key);

    std::vector<std::shared_ptr<const StyleSheet>> sheets_;
    std::vector<std::uint32_t> firstOrder_;  // each sheet's first rule's place in the cascade
    std::size_t ruleCount_ = 0;
    RuleMap byId_, byClass_, byType_;
    std::vector<RuleRef> universal_;
};

}  // namespace css
