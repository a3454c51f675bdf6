#include "css/StyleSheet.h"

#include <span>

#include "css/MediaQuery.h"
#include "css/TokenRange.h"
#include "platform/AsciiCase.h"

namespace css {
namespace {



// Takes "! important" off the end of `value`.
bool TakeImportant(Tokens& value) {
    value = Trimmed(value);
    if (value.size() < 2 || !value.back().Is(TokenKind::Ident) ||
        platform::AsciiLower(value.back().text) != "important")
        return false;
    Tokens rest = Trimmed(value.first(value.size() - 1));
    if (rest.empty() || !rest.back().IsDelim('!')) return false;
    value = rest.first(rest.size() - 1);
    return true;
}

void ReadDeclaration(Tokens t, std::vector<Declaration>& out) {
    t = Trimmed(t);
    if (t.empty() || !t[0].Is(TokenKind::Ident)) return;
    std::size_t colon = 1;
    while (colon < t.size() && t[colon].Is(TokenKind::Whitespace)) ++colon;
    if (colon >= t.size() || !t[colon].Is(TokenKind::Colon)) return;
    Tokens value = t.subspan(colon + 1);
    const bool important = TakeImportant(value);
    for (const PropertyValue& read : ReadProperty(t[0].text, value)) {
        if (out.size() >= kMostDeclarations) return;
        out.push_back({read, important});
    }
}

std::vector<Declaration> ReadDeclarations(Tokens t) {
    std::vector<Declaration> out;
    for (std::size_t at = 0; at < t.size();) {
        const std::size_t end = Find(t, at, [](const Token& k) { return k.Is(TokenKind::Semicolon); });
        ReadDeclaration(t.subspan(at, end - at), out);
        at = end + 1;
    }
    return out;
}

class SheetParser {
public:
    explicit SheetParser(StyleSheet& sheet) : sheet_(sheet) {}

    void Rules(Tokens t, int depth) {
        for (std::size_t at = 0; at < t.size() && sheet_.rules.size() < kMostRules;) {
            if (t[at].Is(TokenKind::Whitespace) || t[at].Is(TokenKind::Semicolon)) {
                ++at;
            } else if (t[at].Is(TokenKind::AtKeyword)) {
                at = AtRule(t, at, depth);
            } else {
                at = QualifiedRule(t, at);
            }
        }
    }

private:
    std::size_t AtRule(Tokens t, std::size_t at, int depth) {
        const std::string name = platform::AsciiLower(t[at].text);
        const std::size_t end = Find(t, at + 1, [](const Token& k) {
            return k.Is(TokenKind::Semicolon) || k.Is(TokenKind::OpenBrace);
        });
        const Tokens prelude = t.subspan(at + 1, end - at - 1);
        if (end >= t.size() || t[end].Is(TokenKind::Semicolon)) {
            if (name == "import") Import(prelude);
            return end + 1;
        }
        const std::size_t after = SkipComponent(t, end);
        if (name == "media" && depth < 8 && ForScreen(prelude))
            Rules(t.subspan(end + 1, BlockLength(t, end, after)), depth + 1);
        return after;
    }

    // The tokens inside the block that opens at `open` and ends before `after`.
    static std::size_t BlockLength(Tokens t, std::size_t open, std::size_t after) {
        const bool closed = after <= t.size() && after > open + 1 && Closes(t[after - 1]);
        return after - open - 1 - (closed ? 1 : 0);
    }

    void Import(Tokens prelude) {
        prelude = Trimmed(prelude);
        if (prelude.empty()) return;
        std::string address;
        std::size_t rest = 1;
        if (prelude[0].Is(TokenKind::String) || prelude[0].Is(TokenKind::Url)) {
            address = prelude[0].text;
        } else if (prelude[0].Is(TokenKind::Function) && platform::AsciiLower(prelude[0].text) == "url") {
            rest = SkipComponent(prelude, 0);
            if (rest < 3 || !Closes(prelude[rest - 1])) return;
            const Tokens inside = Trimmed(prelude.subspan(1, rest - 2));
            if (inside.size() != 1 || !inside[0].Is(TokenKind::String)) return;
            address = inside[0].text;
        } else {
            return;
        }
        // Imports come before every other rule, or they are not imports.
        if (!sheet_.rules.empty() || address.empty()) return;
        if (ForScreen(prelude.subspan(std::min(rest, prelude.size())))) sheet_.imports.push_back(address);
    }

    std::size_t QualifiedRule(Tokens t, std::size_t at) {
        const std::size_t open = Find(t, at, [](const Token& k) { return k.Is(TokenKind::OpenBrace); });
        if (open >= t.size()) return open;  // a prelude the sheet ends in is dropped
        const std::size_t after = SkipComponent(t, open);
        const Tokens prelude = t.subspan(at, open - at);
        std::vector<Selector> selectors;
        if (ReadSelectors(prelude, selectors)) {
            std::vector<Declaration> declarations =
                ReadDeclarations(t.subspan(open + 1, BlockLength(t, open, after)));
            if (!declarations.empty() && !selectors.empty()) Add(std::move(selectors), std::move(declarations));
        }
        return after;
    }

    // False when a selector of the list is not CSS, which drops the rule.
    static bool ReadSelectors(Tokens prelude, std::vector<Selector>& out) {
        for (std::size_t at = 0; at <= prelude.size();) {
            const std::size_t end = Find(prelude, at, [](const Token& k) { return k.Is(TokenKind::Comma); });
            Selector selector;
            const SelectorRead read = ParseSelector(prelude.subspan(at, end - at), selector);
            if (read == SelectorRead::Invalid) return false;
            if (read == SelectorRead::Supported) out.push_back(std::move(selector));
            at = end + 1;
        }
        return true;
    }

    void Add(std::vector<Selector> selectors, std::vector<Declaration> declarations) {
        const auto block = static_cast<std::uint32_t>(sheet_.blocks.size());
        sheet_.blocks.push_back(std::move(declarations));
        for (Selector& selector : selectors) {
            if (sheet_.rules.size() >= kMostRules) return;
            sheet_.rules.push_back({std::move(selector), block});
        }
    }

    StyleSheet& sheet_;
};

}  // namespace

StyleSheet ParseStyleSheet(std::string_view text) {
    StyleSheet sheet;
    const std::vector<Token> tokens = Tokenize(text);
    SheetParser(sheet).Rules(tokens, 0);
    return sheet;
}

std::vector<Declaration> ParseDeclarations(std::string_view text) {
    const std::vector<Token> tokens = Tokenize(text);
    return ReadDeclarations(tokens);
}

}  // namespace css
