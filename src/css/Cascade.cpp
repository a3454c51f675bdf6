#include "css/Cascade.h"

#include <algorithm>

#include "css/SpaceSeparated.h"

namespace css {
namespace {

void Apply(std::span<const Declaration> declarations, bool important, CascadedStyle& style) {
    for (const Declaration& declaration : declarations)
        if (declaration.important == important) style[declaration.value.property] = declaration.value.value;
}

}  // namespace

void Cascade::AddSheet(std::shared_ptr<const StyleSheet> sheet) {
    if (!sheet) return;
    const std::size_t kept = std::min(sheet->rules.size(), kMostRules - ruleCount_);
    const auto index = static_cast<std::uint32_t>(sheets_.size());
    firstOrder_.push_back(static_cast<std::uint32_t>(ruleCount_));
    ruleCount_ += kept;
    sheets_.push_back(std::move(sheet));
    for (std::uint32_t rule = 0; rule < kept; ++rule) Index({index, rule});
}

void Cascade::Index(RuleRef ref) {
    const Compound& key = sheets_[ref.sheet]->rules[ref.rule].selector.compounds.back();
    if (!key.id.empty()) {
        byId_[key.id].push_back(ref);
    } else if (!key.classes.empty()) {
        byClass_[key.classes.front()].push_back(ref);
    } else if (!key.type.empty()) {
        byType_[key.type].push_back(ref);
    } else {
        universal_.push_back(ref);
    }
}

const std::vector<Cascade::RuleRef>* Cascade::Find(const RuleMap& map, std::string_view key) {
    if (key.empty() || map.empty()) return nullptr;
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

void Cascade::Collect(const std::vector<RuleRef>* refs, std::span<const ElementKey> chain,
                      std::vector<Match>& out) const {
    if (!refs) return;
    for (const RuleRef ref : *refs) {
        const StyleSheet& sheet = *sheets_[ref.sheet];
        const Rule& rule = sheet.rules[ref.rule];
        if (Matches(rule.selector, chain))
            out.push_back({rule.selector.specificity, firstOrder_[ref.sheet] + ref.rule, &sheet.blocks[rule.block]});
    }
}

CascadedStyle Cascade::Cascaded(std::span<const ElementKey> chain,
                                std::span<const Declaration> styleAttribute) const {
    CascadedStyle style;
    if (chain.empty()) return style;
    const ElementKey& element = chain.back();
    std::vector<Match> matches;
    Collect(Find(byId_, element.id), chain, matches);
    ForEachWord(element.classes, [&](std::string_view name) {
        Collect(Find(byClass_, name), chain, matches);
        return false;
    });
    Collect(Find(byType_, element.name), chain, matches);
    Collect(&universal_, chain, matches);
    std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        return a.specificity != b.specificity ? a.specificity < b.specificity : a.order < b.order;
    });
    // A class named twice in the attribute finds its rules twice; applying one twice in
    // the same place changes nothing.
    for (const bool important : {false, true}) {
        for (const Match& match : matches) Apply(*match.declarations, important, style);
        Apply(styleAttribute, important, style);
    }
    return style;
}

}  // namespace css
