#include "css/MediaQuery.h"

#include <string>
#include <vector>

#include "css/TokenRange.h"
#include "platform/AsciiCase.h"

namespace css {

// Media queries for the screen: all, screen, a query of features alone, or one that
// excludes another type ("not print").
bool ForScreen(std::span<const Token> prelude) {
    prelude = Trimmed(prelude);
    if (prelude.empty()) return true;
    for (std::size_t at = 0; at <= prelude.size();) {
        const std::size_t end = Find(prelude, at, [](const Token& k) { return k.Is(TokenKind::Comma); });
        bool negated = false;
        std::string type;
        for (const Token& token : Trimmed(prelude.subspan(at, end - at))) {
            if (!token.Is(TokenKind::Ident)) {
                if (!token.Is(TokenKind::Whitespace)) break;
                continue;
            }
            const std::string word = platform::AsciiLower(token.text);
            if (word == "not") {
                negated = true;
            } else if (word != "only") {
                type = word;
                break;
            }
        }
        const bool screen = type.empty() || type == "all" || type == "screen";
        if (screen != negated || (type.empty() && negated)) return true;
        at = end + 1;
    }
    return false;
}

bool ForScreen(std::string_view queries) {
    const std::vector<Token> tokens = Tokenize(queries, 4096);
    return ForScreen(tokens);
}

}  // namespace css
