#pragma once

#include <cstdint>

namespace layout {

// The numbers are those the layout passes test; 5 to 8 are not used.
enum class TokenKind : std::int32_t {
    None = -1,  // before the first token of a pass
    Space = 0,
    Wide = 1,
    Word = 2,
    TabStop = 3,
    Picture = 4,
    Mark = 9,
    Style = 10,
    Rule = 11,
    Control = 12,
};

// The kinds that are drawn as text, selected and hit.
inline constexpr bool IsTextToken(TokenKind kind) {
    return kind == TokenKind::Space || kind == TokenKind::Wide || kind == TokenKind::Word;
}

}  // namespace layout
