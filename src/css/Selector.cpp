#include "css/Selector.h"

#include "css/SpaceSeparated.h"
#include "platform/AsciiCase.h"

namespace css {
namespace {

class SelectorParser {
public:
    SelectorParser(std::span<const Token> tokens, Selector& out) : t_(tokens), out_(out) {}

    SelectorRead Run() {
        SkipSpace();
        if (at_ >= t_.size()) return SelectorRead::Invalid;
        while (true) {
            if (!ReadCompound()) return SelectorRead::Invalid;
            const bool spaced = SkipSpace();
            if (at_ >= t_.size()) break;
            if (t_[at_].IsDelim('>')) {
                out_.combinators.push_back(Combinator::Child);
            } else if (t_[at_].IsDelim('+') || t_[at_].IsDelim('~')) {
                out_.combinators.push_back(Combinator::Descendant);
                supported_ = false;
            } else if (spaced) {
                out_.combinators.push_back(Combinator::Descendant);
                continue;
            } else {
                return SelectorRead::Invalid;
            }
            ++at_;
            SkipSpace();
            if (at_ >= t_.size()) return SelectorRead::Invalid;
        }
        if (out_.compounds.size() > kLongestSelector) supported_ = false;
        return supported_ ? SelectorRead::Supported : SelectorRead::Unsupported;
    }

private:
    bool SkipSpace() {
        const std::size_t start = at_;
        while (at_ < t_.size() && t_[at_].Is(TokenKind::Whitespace)) ++at_;
        return at_ > start;
    }

    bool ReadCompound() {
        Compound compound;
        bool any = false;
        if (at_ < t_.size() && t_[at_].Is(TokenKind::Ident)) {
            compound.type = platform::AsciiLower(t_[at_++].text);
            ++out_.specificity.types;
            any = true;
        } else if (at_ < t_.size() && t_[at_].IsDelim('*')) {
            ++at_;
            any = true;
        }
        if (at_ < t_.size() && t_[at_].IsDelim('|')) supported_ = false;  // a namespace prefix
        while (at_ < t_.size()) {
            const Token& token = t_[at_];
            if (token.Is(TokenKind::Hash)) {
                compound.id = token.text;
                ++out_.specificity.ids;
                ++at_;
            } else if (token.IsDelim('.')) {
                if (at_ + 1 >= t_.size() || !t_[at_ + 1].Is(TokenKind::Ident)) return false;
                compound.classes.push_back(t_[at_ + 1].text);
                ++out_.specificity.classes;
                at_ += 2;
            } else if (token.Is(TokenKind::OpenBracket)) {
                if (!SkipBlock(TokenKind::OpenBracket, TokenKind::CloseBracket)) return false;
                supported_ = false;
            } else if (IsRootPseudoClass()) {
                compound.root = true;
                ++out_.specificity.classes;
                at_ += 2;
            } else if (token.Is(TokenKind::Colon)) {
                if (!SkipPseudo()) return false;
                supported_ = false;
            } else if (token.IsDelim('|') || token.IsDelim('*') || token.Is(TokenKind::Ident)) {
                ++at_;  // the rest of a namespace-qualified name
                supported_ = false;
            } else {
                break;
            }
            any = true;
        }
        if (any) out_.compounds.push_back(std::move(compound));
        return any;
    }

    bool SkipBlock(TokenKind open, TokenKind close) {
        int depth = 0;
        for (; at_ < t_.size(); ++at_) {
            if (t_[at_].Is(open) || t_[at_].Is(TokenKind::Function)) ++depth;
            if (t_[at_].Is(close) || (open == TokenKind::Function && t_[at_].Is(TokenKind::CloseParen))) {
                if (--depth == 0) {
                    ++at_;
                    return true;
                }
            }
        }
        return false;
    }

    bool IsRootPseudoClass() const {
        return at_ + 1 < t_.size() && t_[at_].Is(TokenKind::Colon) && t_[at_ + 1].Is(TokenKind::Ident) &&
               platform::AsciiLower(t_[at_ + 1].text) == "root";
    }

    // ":name", "::name" or ":name(...)".
    bool SkipPseudo() {
        ++at_;
        if (at_ < t_.size() && t_[at_].Is(TokenKind::Colon)) ++at_;
        if (at_ >= t_.size()) return false;
        if (t_[at_].Is(TokenKind::Ident)) {
            ++at_;
            return true;
        }
        if (!t_[at_].Is(TokenKind::Function)) return false;
        return SkipBlock(TokenKind::Function, TokenKind::CloseParen);
    }

    std::span<const Token> t_;
    Selector& out_;
    std::size_t at_ = 0;
    bool supported_ = true;
};

bool CompoundMatches(const Compound& compound, const ElementKey& element, bool isRoot) {
    if (compound.root && !isRoot) return false;
    if (!compound.type.empty() && compound.type != element.name) return false;
    if (!compound.id.empty() && compound.id != element.id) return false;
    for (const std::string& name : compound.classes)
        if (!element.HasClass(name)) return false;
    return true;
}

// Matches compounds [0, last] with compound `last` on chain[at]; `budget` bounds the
// tries a descendant combinator makes over deep documents.
bool MatchesFrom(const Selector& selector, std::size_t last, std::span<const ElementKey> chain,
                 std::size_t at, int& budget) {
    if (--budget < 0 || !CompoundMatches(selector.compounds[last], chain[at], at == 0)) return false;
    if (last == 0) return true;
    if (at == 0) return false;
    if (selector.combinators[last - 1] == Combinator::Child)
        return MatchesFrom(selector, last - 1, chain, at - 1, budget);
    for (std::size_t up = at; up-- > 0;)
        if (MatchesFrom(selector, last - 1, chain, up, budget)) return true;
    return false;
}

}  // namespace

bool ElementKey::HasClass(std::string_view wanted) const {
    return ForEachWord(classes, [&](std::string_view name) { return name == wanted; });
}

SelectorRead ParseSelector(std::span<const Token> tokens, Selector& selector) {
    selector = {};
    return SelectorParser(tokens, selector).Run();
}

bool Matches(const Selector& selector, std::span<const ElementKey> chain) {
    if (selector.compounds.empty() || chain.empty()) return false;
    int budget = 4096;
    return MatchesFrom(selector, selector.compounds.size() - 1, chain, chain.size() - 1, budget);
}

}  // namespace css
