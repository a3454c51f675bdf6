#pragma once
// Walking a span of tokens by CSS's component values: a block ((), [], {} or a function)
// counts as one, so that a ';' or ',' inside one is not taken for a separator.

#include <cstddef>
#include <span>

#include "css/CssTokenizer.h"

namespace css {

using Tokens = std::span<const Token>;

inline bool Opens(const Token& token) {
    return token.Is(TokenKind::OpenBrace) || token.Is(TokenKind::OpenParen) ||
           token.Is(TokenKind::OpenBracket) || token.Is(TokenKind::Function);
}
inline bool Closes(const Token& token) {
    return token.Is(TokenKind::CloseBrace) || token.Is(TokenKind::CloseParen) ||
           token.Is(TokenKind::CloseBracket);
}

// The index after the component value at `at`: a whole block for an opening token.
inline std::size_t SkipComponent(Tokens t, std::size_t at) {
    if (!Opens(t[at])) return at + 1;
    int depth = 0;
    for (; at < t.size(); ++at) {
        if (Opens(t[at])) ++depth;
        if (Closes(t[at]) && --depth == 0) return at + 1;
    }
    return t.size();
}

// The first index from `at` on where a top-level token `stop` stands, or the end.
template <class Stop>
inline std::size_t Find(Tokens t, std::size_t at, Stop stop) {
    while (at < t.size() && !stop(t[at])) at = SkipComponent(t, at);
    return at;
}

inline Tokens Trimmed(Tokens t) {
    while (!t.empty() && t.front().Is(TokenKind::Whitespace)) t = t.subspan(1);
    while (!t.empty() && t.back().Is(TokenKind::Whitespace)) t = t.first(t.size() - 1);
    return t;
}

}  // namespace css
